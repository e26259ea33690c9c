#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"
#include "engine/scene3d/Camera.h"
#include "engine/scene3d/Light.h"
#include "game/flow/TerrainSettings.h"

namespace game {

// Draws less of the town on devices with less memory: five tiers by the system memory
// size set the cameras' far distance, the sun's shadows and the terrain detail. It acts
// half a second after each time it is switched on, so a scene can tune it at start.
class GraphsControl : public engine::Component {
public:
    // The tier of a memory size in MB, 0 to 4; a size on a boundary is in the lower tier.
    static int tierOf(int memoryMb);

    std::vector<float> Cam_Far;
    std::vector<engine::Ref<engine::Camera>> cam;
    std::vector<engine::Ref<engine::Light>> Light;
    engine::Ref<TerrainSettings> terrain;

    void onEnable() override;

    void SetCullDistanceLayerMask();
    void CameraFar(float distance);
    void ConfigureTerrain(float heightmapPixelError, float treeDistance, float treeBillboardDistance,
                          bool enableDrawing);

    static void reflect(engine::TypeBuilder<GraphsControl>& b);
};

}  // namespace game

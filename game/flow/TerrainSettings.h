#pragma once

#include "engine/core/Component.h"
#include "engine/core/Registry.h"

namespace game {

// The detail settings of the town's ground: how coarse its height map may be drawn and
// how far trees and their billboards reach. The view-distance tiers write them; a
// terrain renderer reads them.
class TerrainSettings : public engine::Component {
public:
    float heightmapPixelError = 5.0f;
    float treeDistance = 5000.0f;
    float treeBillboardDistance = 50.0f;
    bool drawTreesAndFoliage = true;
    bool drawInstanced = true;

    static void reflect(engine::TypeBuilder<TerrainSettings>& b);
};

}  // namespace game

#pragma once

#include <string>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"
#include "engine/core/TypeDesc.h"

namespace engine {

// An icon on the minimap at its object's position. It is on the map exactly while
// it is enabled and its object shown. Its icon turns with its object, or with
// `rotationSource` when that is set (a vehicle's icon that should follow the
// vehicle's heading while parented elsewhere), unless `rotateWithObject` is off.
class MinimapItem : public Component {
public:
    std::string icon = "default";
    Color color{1.0f, 1.0f, 1.0f, 1.0f};
    bool highlighted = false;
    bool rotateWithObject = true;
    ObjRef rotationSource;

    glm::vec3 worldPosition() const;
    // The world heading of the icon, degrees (0 = +Z); 0 when it does not turn.
    float worldYaw() const;

    void onEnable() override;
    void onDisable() override;

    static void reflect(TypeBuilder<MinimapItem>& b);
};

}  // namespace engine

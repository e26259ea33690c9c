#pragma once

#include <cstdint>
#include <string>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Registry.h"

namespace game {

// Marks a collectable item. Its id names the item's shop entry, online-sale entry and
// picture; the placement says how it sits in the character's hand.
class PickableItem : public engine::Component {
public:
    int32_t id = 0;
    std::string storeTemplate;  // template of a sale entry, for direct-to-shop collecting
    glm::vec3 predefinedPosition{0.0f};
    glm::vec3 predefinedRotationEuler{0.0f};
    bool Rare = false;

    glm::quat predefinedRotation() const;

    static void reflect(engine::TypeBuilder<PickableItem>& b);
};

}  // namespace game

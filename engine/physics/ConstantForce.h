#pragma once

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Registry.h"

namespace engine {

// Pushes the Rigidbody on its object every physics step while enabled: world-space
// `force` and `torque`, plus `relativeForce` and `relativeTorque` in the body's frame.
class ConstantForce : public Component {
public:
    glm::vec3 force{0.0f};
    glm::vec3 relativeForce{0.0f};
    glm::vec3 torque{0.0f};
    glm::vec3 relativeTorque{0.0f};

    void fixedUpdate() override;
    static void reflect(TypeBuilder<ConstantForce>& b);
};

}  // namespace engine

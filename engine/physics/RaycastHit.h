#pragma once

#include <glm/vec3.hpp>

namespace engine {

class Collider;
class Rigidbody;

// The result of a ray, line or sphere cast. Pointers are valid until the scene changes;
// keep a Ref to hold on to anything past the current frame.
struct RaycastHit {
    Collider* collider = nullptr;
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};
    float distance = 0.0f;
    Rigidbody* rigidbody = nullptr;  // null when the collider is static
};

}  // namespace engine

#pragma once

#include <cstdint>
#include <optional>

#include <glm/vec3.hpp>

#include "engine/physics/RaycastHit.h"

class btCollisionWorld;
class btCollisionObject;

namespace engine {
class PhysicsWorld;
class Rigidbody;
}  // namespace engine

namespace engine::detail {

// A ray for things that ride on the ground: wheels, hover pads, a helicopter's height.
// Bullet's own ray test drifts by centimetres to decimetres against large boxes (a long
// road slab), which makes a wheel lose the ground now and then; boxes are therefore hit
// exactly here, other shapes through Bullet. Only solid colliders count (never
// triggers), only on `layerMask` layers, and never those the ray starts inside.
struct GroundHit {
    const btCollisionObject* object = nullptr;
    int child = -1;  // the part of a compound that was hit
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f, 1.0f, 0.0f};
    float fraction = 1.0f;  // along from..to
};

std::optional<GroundHit> castGroundRay(btCollisionWorld& world, const glm::vec3& from, const glm::vec3& to,
                                       uint32_t layerMask, const btCollisionObject* self);

// The same for engine code without Bullet: `ignore` is the caller's own body.
std::optional<RaycastHit> groundRay(PhysicsWorld& world, const glm::vec3& origin, const glm::vec3& direction,
                                    float maxDistance, uint32_t layerMask, const Rigidbody* ignore);

}  // namespace engine::detail

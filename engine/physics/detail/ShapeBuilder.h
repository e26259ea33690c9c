#pragma once

#include <memory>

#include <btBulletDynamicsCommon.h>
#include <glm/vec3.hpp>

#include "engine/physics/ColliderShape.h"

namespace engine::detail {

// A Bullet shape made from a collider's description under its object's scale.
struct BuiltShape {
    std::shared_ptr<btCollisionShape> shape;  // null when there is nothing to collide with
    glm::vec3 offset{0.0f};                   // the shape's centre in the object's frame, scaled
    float volume = 0.0f;                      // weights the centre of mass
};

// `convexOnly` turns a triangle mesh into its hull, as bodies that move need.
BuiltShape buildShape(const ColliderShape& desc, const glm::vec3& scale, bool convexOnly);

}  // namespace engine::detail

#pragma once

#include <memory>
#include <vector>

#include <glm/vec3.hpp>

namespace engine {

// A collider's geometry in the local frame of its object, before the object's scale.
// Colliders describe themselves with it; the physics world builds the real shape.
struct ColliderShape {
    enum class Kind { Box, Sphere, Capsule, Mesh };
    Kind kind = Kind::Box;
    glm::vec3 center{0.0f};
    glm::vec3 size{1.0f};  // box edges
    float radius = 0.5f;   // sphere and capsule
    float height = 2.0f;   // capsule, end to end
    int direction = 1;     // capsule axis: 0 X, 1 Y, 2 Z
    // Mesh: a triangle list, three corners per triangle. A triangle faces the side its
    // (b - a) × (c - a) normal points to; ray casts pass through it from behind.
    std::shared_ptr<const std::vector<glm::vec3>> triangles;
    bool convex = false;
};

}  // namespace engine

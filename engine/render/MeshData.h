#pragma once

#include <cstdint>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace engine {

struct MeshVertex {
    glm::vec3 position;
    glm::vec3 normal;
    glm::vec2 uv;
};

// Triangles on the CPU, before they go to the GPU. For every triangle (a, b, c),
// cross(b - a, c - a) points out of the shape, and normals point outwards. In the
// game's left-handed view (+X right, +Y up, +Z forward) such a triangle appears
// clockwise on screen when seen from outside.
struct MeshData {
    std::vector<MeshVertex> vertices;
    std::vector<uint32_t> indices;
};

}  // namespace engine

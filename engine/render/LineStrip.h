#pragma once

#include <vector>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace engine {

// A world-space polyline to draw as a ribbon this frame.
struct LineStrip {
    std::vector<glm::vec3> points;
    float width = 0.3f;
    glm::vec4 color{1.0f};
    int layer = 0;
};

}  // namespace engine

#pragma once

#include <vector>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace engine {

struct LineVertex {
    glm::vec3 position;
    glm::vec4 color;
};

// Appends a polyline as a ribbon `width` wide that turns to face `eye`, as a list of
// triangles (drawn without back-face culling). Repeated points are skipped; fewer
// than two distinct points add nothing.
void appendRibbon(const std::vector<glm::vec3>& points, float width, const glm::vec4& color, const glm::vec3& eye,
                  std::vector<LineVertex>& out);

}  // namespace engine

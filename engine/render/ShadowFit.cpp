#include "engine/render/ShadowFit.h"

#include <algorithm>
#include <cmath>

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>
#include <glm/geometric.hpp>

namespace engine {

glm::mat4 fitShadowMap(const glm::vec3& focus, const glm::vec3& sunDirection, float size, int resolution) {
    glm::vec3 dir = glm::length(sunDirection) > 0.0f ? glm::normalize(sunDirection) : glm::vec3(0, -1, 0);
    // Straight down has no usable "up" of +Y; any horizontal axis serves.
    const glm::vec3 up = std::abs(dir.y) > 0.99f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
    size = std::max(size, 1.0f);
    const float depth = size * 2.0f + 200.0f;  // tall things well above the focus still cast
    const glm::mat4 view = glm::lookAtLH(glm::vec3(0.0f), dir, up);
    // Snap the focus, in the light's own axes, to the texel grid.
    glm::vec3 f = glm::vec3(view * glm::vec4(focus, 1.0f));
    const float texel = size / float(std::max(resolution, 1));
    f.x = std::floor(f.x / texel) * texel;
    f.y = std::floor(f.y / texel) * texel;
    f.z = std::floor(f.z / texel) * texel;
    const float h = size * 0.5f;
    const glm::mat4 proj = glm::orthoLH_NO(f.x - h, f.x + h, f.y - h, f.y + h, f.z - depth * 0.5f, f.z + depth * 0.5f);
    return proj * view;
}

}  // namespace engine

#pragma once

#include <array>

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace engine {

// The six planes of a view-projection (OpenGL clip space), for throwing away what a
// camera cannot see before it costs a draw.
class ViewFrustum {
public:
    explicit ViewFrustum(const glm::mat4& viewProjection);

    // False only when the sphere lies wholly outside one plane.
    bool intersectsSphere(const glm::vec3& center, float radius) const;

private:
    std::array<glm::vec4, 6> planes_{};
};

}  // namespace engine

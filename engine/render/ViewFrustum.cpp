#include "engine/render/ViewFrustum.h"

#include <glm/geometric.hpp>
#include <glm/matrix.hpp>

namespace engine {

ViewFrustum::ViewFrustum(const glm::mat4& viewProjection) {
    const glm::mat4 m = glm::transpose(viewProjection);
    // Each plane is a sum or difference of the w row and one of the x, y, z rows.
    planes_ = {m[3] + m[0], m[3] - m[0], m[3] + m[1], m[3] - m[1], m[3] + m[2], m[3] - m[2]};
    for (glm::vec4& p : planes_) {
        const float len = glm::length(glm::vec3(p));
        if (len > 0.0f) p /= len;
    }
}

bool ViewFrustum::intersectsSphere(const glm::vec3& center, float radius) const {
    for (const glm::vec4& p : planes_) {
        if (glm::dot(glm::vec3(p), center) + p.w < -radius) return false;
    }
    return true;
}

}  // namespace engine

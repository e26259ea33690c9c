/*
 * Collects triangles and solid boxes for the navigation mesh build. Indices and areas grow side by
 * side, three indices to one area, and a box adds its faces to the same lists plus, when thick
 * enough, an entry among the solids. Adding checks nothing; validate() goes over the whole
 * collection later.
 */
#include "engine/world/nav/NavGeometry.h"

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/vec4.hpp>

namespace engine {

uint32_t NavGeometry::addVertex(const glm::vec3& p) {
    vertices_.push_back(p);
    return static_cast<uint32_t>(vertices_.size() - 1);
}

void NavGeometry::addTriangle(uint32_t a, uint32_t b, uint32_t c, int area) {
    indices_.insert(indices_.end(), {a, b, c});
    areas_.push_back(area);
}

void NavGeometry::addTriangle(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, int area) {
    // Named locals fix the order in which the vertices are added; as call arguments they could be
    // evaluated in any order.
    const uint32_t ia = addVertex(a);
    const uint32_t ib = addVertex(b);
    const uint32_t ic = addVertex(c);
    addTriangle(ia, ib, ic, area);
}

void NavGeometry::addBox(const glm::mat4& toWorld, const glm::vec3& center, const glm::vec3& size, int area) {
    const glm::vec3 h = size * 0.5f;
    const uint32_t base = static_cast<uint32_t>(vertices_.size());
    for (int i = 0; i < 8; ++i) {
        // Bit by bit, i picks the sign on each axis: i = 5 is 1 + 4, so +x, -y, +z. The face table
        // relies on this numbering.
        const glm::vec3 corner(i & 1 ? h.x : -h.x, i & 2 ? h.y : -h.y, i & 4 ? h.z : -h.z);
        addVertex(glm::vec3(toWorld * glm::vec4(center + corner, 1.0f)));
    }
    // Corner bits: 1 = +x, 2 = +y, 4 = +z.
    static constexpr uint32_t faces[6][4] = {
        {2, 6, 7, 3}, {0, 1, 5, 4},  // top, bottom
        {0, 2, 3, 1}, {4, 5, 7, 6},  // -z, +z
        {0, 4, 6, 2}, {1, 3, 7, 5},  // -x, +x
    };
    // Each four-cornered face is split along its first diagonal: {2, 6, 7, 3} becomes 2-6-7 and
    // 2-7-3. A box therefore adds 8 vertices and 12 triangles.
    for (const auto& f : faces) {
        addTriangle(base + f[0], base + f[1], base + f[2], area);
        addTriangle(base + f[0], base + f[2], base + f[3], area);
    }
    // The surfaces alone would leave a hollow box; a thick one is also filled. The
    // surfaces stay, as they catch a box thinner than a voxel that the fill misses.
    constexpr float kThin = 1e-4f;
    // The matrix applies size first, then center, then toWorld. With size.x = 4, center.x = 10 and
    // an identity toWorld, the cube's x = 0.5 goes to 2 and then to 12.
    if (std::abs(size.x) > kThin && std::abs(size.y) > kThin && std::abs(size.z) > kThin)
        solids_.push_back(Solid{glm::scale(glm::translate(toWorld, center), size), area});
}

void NavGeometry::addBox(const glm::vec3& center, const glm::vec3& size, int area) {
    addBox(glm::mat4(1.0f), center, size, area);
}

void NavGeometry::clear() {
    vertices_.clear();
    indices_.clear();
    areas_.clear();
    solids_.clear();
}

std::string NavGeometry::validate() const {
    for (size_t i = 0; i < vertices_.size(); ++i) {
        const glm::vec3& v = vertices_[i];
        if (!std::isfinite(v.x) || !std::isfinite(v.y) || !std::isfinite(v.z))
            return "vertex " + std::to_string(i) + " is not a finite position";
    }
    // Must come before the loop below, which reads three indices for each area and would otherwise
    // run past the end of a short list.
    if (indices_.size() != areas_.size() * 3) return "index count does not match the triangle count";
    for (size_t t = 0; t < areas_.size(); ++t) {
        for (int k = 0; k < 3; ++k) {
            if (indices_[t * 3 + k] >= vertices_.size())
                return "triangle " + std::to_string(t) + " names vertex " + std::to_string(indices_[t * 3 + k]) +
                       " of " + std::to_string(vertices_.size());
        }
    }
    for (size_t i = 0; i < solids_.size(); ++i) {
        const glm::mat4& m = solids_[i].unitToWorld;
        for (int c = 0; c < 4; ++c) {
            for (int r = 0; r < 4; ++r) {
                if (!std::isfinite(m[c][r])) return "solid box " + std::to_string(i) + " is not a finite placement";
            }
        }
    }
    return {};
}

}  // namespace engine

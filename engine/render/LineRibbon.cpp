/*
 * Turns a polyline into a flat strip of triangles that faces the eye and appends it to the output.
 * It filters the points, finds a sideways offset at each one kept, then joins neighbours with two
 * triangles. Adjacent segments share the offsets at their common point, so bends leave no gap.
 */
#include "engine/render/LineRibbon.h"

#include <cmath>

#include <glm/geometric.hpp>

namespace engine {

namespace {
bool usable(const glm::vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
}  // namespace

void appendRibbon(const std::vector<glm::vec3>& points, float width, const glm::vec4& color, const glm::vec3& eye,
                  std::vector<LineVertex>& out) {
    // Written as a negated test so that a NaN width is rejected too.
    if (!(width > 0.0f)) return;
    std::vector<glm::vec3> p;
    p.reserve(points.size());
    for (const glm::vec3& q : points) {
        if (!usable(q)) continue;
        // The distance is measured to the last point kept. At either end the tangent spans a
        // single segment, which needs some length to be normalised.
        if (p.empty() || glm::length(q - p.back()) > 1e-5f) p.push_back(q);
    }
    if (p.size() < 2) return;

    std::vector<glm::vec3> sides(p.size());
    glm::vec3 previous(0.0f);
    for (size_t i = 0; i < p.size(); ++i) {
        const glm::vec3 a = p[i == 0 ? 0 : i - 1], b = p[i + 1 < p.size() ? i + 1 : i];
        const glm::vec3 tangent = glm::normalize(b - a);
        glm::vec3 side = glm::cross(tangent, eye - p[i]);
        // Looking straight down the line there is no sideways; keep the last one.
        if (glm::length(side) < 1e-6f) {
            // Without an earlier side, the world's up axis serves; a vertical line defeats that
            // too and gets the X axis.
            side = glm::length(previous) > 0.0f ? previous : glm::cross(tangent, glm::vec3(0, 1, 0));
            if (glm::length(side) < 1e-6f) side = glm::vec3(1, 0, 0);
        }
        side = glm::normalize(side);
        previous = side;
        sides[i] = side * (width * 0.5f);
    }
    for (size_t i = 0; i + 1 < p.size(); ++i) {
        const glm::vec3 a0 = p[i] - sides[i], a1 = p[i] + sides[i];
        const glm::vec3 b0 = p[i + 1] - sides[i + 1], b1 = p[i + 1] + sides[i + 1];
        // Six vertices per segment, so four kept points add 18.
        out.insert(out.end(), {{a0, color}, {a1, color}, {b1, color}, {a0, color}, {b1, color}, {b0, color}});
    }
}

}  // namespace engine

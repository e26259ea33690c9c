#pragma once

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

// Small numeric helpers the controllers share. Inputs come from devices, scripts and
// physics; a value that is not a number counts as 0 instead of spreading through a frame.
namespace engine {

inline float clamp01(float v) { return std::clamp(std::isfinite(v) ? v : 0.0f, 0.0f, 1.0f); }
inline float clampSigned(float v) { return std::clamp(std::isfinite(v) ? v : 0.0f, -1.0f, 1.0f); }

// `from` moved toward `to` by at most `maxStep`, never past it.
inline float approach(float from, float to, float maxStep) {
    return from < to ? std::min(to, from + maxStep) : std::max(to, from - maxStep);
}

// Distance over the ground, heights ignored.
inline float flatDistance(const glm::vec3& a, const glm::vec3& b) {
    const float dx = a.x - b.x, dz = a.z - b.z;
    return std::sqrt(dx * dx + dz * dz);
}

// The largest scale along the axes of a transform.
inline float maxAbsScale(const glm::mat4& m) {
    return std::max({glm::length(glm::vec3(m[0])), glm::length(glm::vec3(m[1])), glm::length(glm::vec3(m[2]))});
}

inline bool isFinite(const glm::vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

inline const glm::vec3 kWorldUp{0.0f, 1.0f, 0.0f};

}  // namespace engine

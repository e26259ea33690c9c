/*
 * Works out which ground rectangle a top-down map shows and converts world positions into it. The
 * centre, heading and half extents are computed afresh from the fields and the follow target on
 * each query, so project() does not depend on lateUpdate having run. lateUpdate just moves the
 * camera object to match that view.
 */
#include "engine/world/minimap/MinimapCamera.h"

#include <algorithm>
#include <cmath>

#include <glm/trigonometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine {

namespace {
// Keeps the view cone finite: a field of view of 180 degrees would see the horizon.
constexpr float kMaxFieldOfView = 179.0f;

float headingOf(const glm::vec3& forward) { return glm::degrees(std::atan2(forward.x, forward.z)); }
}  // namespace

glm::vec3 MinimapCamera::viewCenter() const {
    if (const GameObject* t = followTarget.get()) return t->transform().position();
    return transform().position();
}

float MinimapCamera::mapYaw() const {
    if (rotateWithTarget) {
        if (const GameObject* t = followTarget.get()) return headingOf(t->transform().forward());
    }
    return yaw;
}

// The perspective half height is height times the tangent of half the angle: 100 m at 60 degrees
// gives about 57.7 m. Negative sizes count as zero.
glm::vec2 MinimapCamera::viewHalfExtents() const {
    float halfHeight;
    if (orthographic) {
        halfHeight = std::max(0.0f, orthographicSize);
    } else {
        const float fov = std::clamp(fieldOfView, 0.0f, kMaxFieldOfView);
        halfHeight = std::max(0.0f, height) * std::tan(glm::radians(fov) * 0.5f);
    }
    return {halfHeight * std::max(0.0f, aspect), halfHeight};
}

glm::vec2 MinimapCamera::project(const glm::vec3& world) const {
    const glm::vec3 c = viewCenter();
    const float dx = world.x - c.x;
    const float dz = world.z - c.z;
    const float a = glm::radians(mapYaw());
    // Splits the horizontal offset along the map's up and right directions. At yaw 90, a point 10
    // m toward +X gives up 10 and right 0, so it lies straight above the centre.
    const float up = dx * std::sin(a) + dz * std::cos(a);
    const float right = dx * std::cos(a) - dz * std::sin(a);
    const glm::vec2 half = viewHalfExtents();
    // A degenerate view shows nothing: everything but its centre lies outside.
    const auto scale = [](float v, float h) {
        // Maps -h to 0, the centre to 0.5 and +h to 1.
        if (h > 0.0f) return 0.5f + 0.5f * v / h;
        // 2 and -1 lie outside [0,1] on the matching side, so shows() rejects them without a
        // division by zero.
        return v == 0.0f ? 0.5f : (v > 0.0f ? 2.0f : -1.0f);
    };
    return {scale(right, half.x), scale(up, half.y)};
}

std::vector<glm::vec2> MinimapCamera::project(const std::vector<glm::vec3>& world) const {
    std::vector<glm::vec2> out;
    out.reserve(world.size());
    for (const glm::vec3& p : world) out.push_back(project(p));
    return out;
}

bool MinimapCamera::shows(const glm::vec3& world) const {
    const glm::vec2 p = project(world);
    return p.x >= 0.0f && p.x <= 1.0f && p.y >= 0.0f && p.y <= 1.0f;
}

// remainder picks the shortest turn, within -180 to 180: heading 350 on a map with yaw 10 gives
// -20, not 340.
float MinimapCamera::mapRotation(float worldYaw) const { return std::remainder(worldYaw - mapYaw(), 360.0f); }

void MinimapCamera::lateUpdate() {
    const GameObject* t = followTarget.get();
    if (!t) return;
    transform().setPosition(t->transform().position() + glm::vec3(0.0f, height, 0.0f));
    // Pitch 90 looks straight down, and the yaw then sets which heading is up in the picture.
    transform().setEulerAngles(glm::vec3(90.0f, mapYaw(), 0.0f));
}

void MinimapCamera::reflect(TypeBuilder<MinimapCamera>& b) {
    b.field("height", &MinimapCamera::height)
        .field("fieldOfView", &MinimapCamera::fieldOfView)
        .field("orthographic", &MinimapCamera::orthographic)
        .field("orthographicSize", &MinimapCamera::orthographicSize)
        .field("aspect", &MinimapCamera::aspect)
        .field("followTarget", &MinimapCamera::followTarget)
        .field("rotateWithTarget", &MinimapCamera::rotateWithTarget)
        .field("yaw", &MinimapCamera::yaw);
}

}  // namespace engine

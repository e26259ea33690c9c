#include "game/autoplay/PathPilot.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "engine/core/MathHelpers.h"

namespace game {

namespace {
glm::vec2 flat(const glm::vec3& v) { return {v.x, v.z}; }
}  // namespace

void PathPilot::setPath(std::vector<glm::vec3> points) {
    path_ = std::move(points);
    next_ = 0;
    stuckFor_ = reversingFor_ = 0.0f;
    backOffs_ = 0;
}

bool PathPilot::arrived(const glm::vec3& position) const {
    return !path_.empty() && engine::flatDistance(position, path_.back()) <= settings_.arriveRadius;
}

const glm::vec3& PathPilot::aim(const glm::vec3& position) {
    // Corners already passed, or close enough to turn for the next, are left behind.
    while (next_ + 1 < path_.size() && engine::flatDistance(position, path_[next_]) <= settings_.passRadius) ++next_;
    return path_[next_];
}

float PathPilot::angleTo(const glm::vec3& from, const glm::vec3& forward, const glm::vec3& target) {
    const glm::vec2 f = flat(forward), d = flat(target) - flat(from);
    if (glm::length(f) < 1e-6f || glm::length(d) < 1e-6f) return 0.0f;
    // Right of a +Z forward is +X: the cross product's sign says which side.
    const float side = f.y * d.x - f.x * d.y;
    return glm::degrees(std::atan2(side, glm::dot(f, d)));
}

glm::vec2 PathPilot::relativeToCamera(const glm::vec3& direction, const glm::vec3& cameraForward) {
    glm::vec2 f = flat(cameraForward), d = flat(direction);
    if (glm::length(f) < 1e-6f || glm::length(d) < 1e-6f) return {0.0f, 0.0f};
    f = glm::normalize(f);
    d = glm::normalize(d);
    const glm::vec2 right(f.y, -f.x);
    return {glm::dot(d, right), glm::dot(d, f)};
}

PathPilot::Controls PathPilot::drive(const Pose& pose, float dt) {
    if (path_.empty() || arrived(pose.position)) {
        // Stop where we are: brake while still rolling forwards.
        return Controls{pose.speedKmh > 1.0f ? -1.0f : 0.0f, 0.0f};
    }
    const glm::vec3& target = aim(pose.position);
    const float angle = angleTo(pose.position, pose.forward, target);
    const float steer = std::clamp(angle / settings_.fullLockDegrees, -1.0f, 1.0f);

    if (reversingFor_ > 0.0f) {
        reversingFor_ -= dt;
        return Controls{-1.0f, reverseSteer_};
    }
    const float toEnd = engine::flatDistance(pose.position, path_.back());
    float wanted = std::abs(angle) > 35.0f ? settings_.cornerKmh : settings_.cruiseKmh;
    wanted = std::min(wanted, std::max(8.0f, toEnd * 2.0f));  // ease in to the last point
    if (std::abs(angle) > 100.0f) wanted = settings_.cornerKmh * 0.6f;  // target behind: turn slowly

    Controls c;
    c.horizontal = steer;
    if (pose.speedKmh < wanted) c.vertical = 1.0f;
    else if (pose.speedKmh > wanted + 10.0f) c.vertical = -1.0f;
    if (pose.speedKmh < 0.0f) c.vertical = 1.0f;  // rolling backwards: the throttle brakes it

    // Pressing on without getting anywhere (a wall, a parked car): back off, wheels
    // turned the other way, then try again.
    stuckFor_ = (c.vertical > 0.0f && std::abs(pose.speedKmh) < 2.0f) ? stuckFor_ + dt : 0.0f;
    if (stuckFor_ >= settings_.stuckSeconds) {
        stuckFor_ = 0.0f;
        // Stuck again where the last back-off began: that one was too short to turn the
        // nose past the obstacle, so each try backs off longer, up to four times as long.
        const bool again = backOffs_ > 0 && engine::flatDistance(pose.position, backedOffAt_) < kSameSpotMetres;
        backOffs_ = again ? std::min(backOffs_ + 1, 4) : 1;
        backedOffAt_ = pose.position;
        reversingFor_ = settings_.reverseSeconds * static_cast<float>(backOffs_);
        reverseSteer_ = steer >= 0.0f ? -1.0f : 1.0f;
    }
    return c;
}

PathPilot::Controls PathPilot::walk(const Pose& pose) {
    if (path_.empty() || arrived(pose.position)) return {};
    const glm::vec3& target = aim(pose.position);
    const glm::vec2 axes = relativeToCamera(target - pose.position, pose.forward);
    return Controls{axes.y, axes.x};
}

}  // namespace game

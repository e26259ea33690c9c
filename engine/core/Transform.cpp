/*
 * Stores a local position, rotation and scale and derives world values from them on demand,
 * climbing the parent chain and keeping each result. Each world value has its own stale bit: a
 * getter recomputes when its bit is set, then clears it. Setters given world values convert them
 * into the parent's space, store the local result and invalidate the subtree, so local values
 * remain the single source.
 */
#include "engine/core/Transform.h"

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/quaternion.hpp>

#include "engine/core/GameObject.h"

namespace engine {

namespace {
const Transform* parentOf(const GameObject& o) {
    const GameObject* p = o.parent();
    return p ? &p->transform() : nullptr;
}
// Wraps into [0, 360): -90 becomes 270. fmod keeps the sign, hence the added turn, and values
// within 0.0005 of a full turn snap to 0 so rounding noise does not read as 360.
float wrapDegrees(float a) {
    a = std::fmod(a, 360.0f);
    if (a < 0) a += 360.0f;
    if (a >= 359.9995f) a = 0.0f;
    return a;
}
}  // namespace

glm::quat Transform::fromEuler(const glm::vec3& d) {
    const glm::vec3 r = glm::radians(d);
    const glm::quat qx = glm::angleAxis(r.x, glm::vec3(1, 0, 0));
    const glm::quat qy = glm::angleAxis(r.y, glm::vec3(0, 1, 0));
    const glm::quat qz = glm::angleAxis(r.z, glm::vec3(0, 0, 1));
    return glm::normalize(qy * qx * qz);
}

glm::vec3 Transform::toEuler(const glm::quat& qIn) {
    // Inverse of fromEuler (Y * X * Z). Worked in double: near a pole yaw and roll come
    // from matrix entries scaled by cos(pitch), where float rounding alone turned
    // 89.99 degrees of pitch into a rotation a hundredth of a degree off.
    const glm::dquat q = glm::normalize(glm::dquat(qIn));
    const glm::dmat3 m = glm::mat3_cast(q);
    // m[col][row]: m[2][1] = -sin(x); m[0][1], m[1][1] = cos(x) times sin(z), cos(z).
    const double sx = -m[2][1];
    // Never negative, so pitch stays within 90 degrees of level. A pitch of 120 alone comes back
    // as the equal rotation (60, 180, 180).
    const double cx = std::sqrt(m[0][1] * m[0][1] + m[1][1] * m[1][1]);
    const double x = std::atan2(sx, cx);  // atan2, not asin: asin is coarse near the poles
    double y, z;
    if (cx < 1e-6) {
        // At a pole yaw and roll turn about the same axis; all of it is given to yaw.
        y = std::atan2(-m[0][2], m[0][0]);
        // For example, pitch 90 with yaw 30 and roll 10 comes back as yaw 20 and roll 0, the same
        // rotation.
        z = 0.0;
    } else {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    }
    return {wrapDegrees(static_cast<float>(glm::degrees(x))), wrapDegrees(static_cast<float>(glm::degrees(y))),
            wrapDegrees(static_cast<float>(glm::degrees(z)))};
}

void Transform::invalidate() {
    // Safe to stop here because reading a world value also reads the parent's, clearing a bit in
    // every ancestor. A wholly stale transform therefore has no freshly read descendants.
    if (stale_ == kAll) return;
    stale_ = kAll;
    ++version_;
    for (const auto& child : owner_.children()) child->transform().invalidate();
}

const glm::mat4& Transform::worldMatrix() const {
    if (stale_ & kMatrix) {
        // Applied right to left: scale, rotate, then move.
        const glm::mat4 local = glm::translate(glm::mat4(1.0f), localPosition_) * glm::mat4_cast(localRotation_) *
                                glm::scale(glm::mat4(1.0f), localScale_);
        const Transform* p = parentOf(owner_);
        matrix_ = p ? p->worldMatrix() * local : local;
        stale_ &= ~kMatrix;
    }
    return matrix_;
}

const glm::mat4& Transform::worldInverse() const {
    if (stale_ & kInverse) {
        inverse_ = glm::inverse(worldMatrix());
        stale_ &= ~kInverse;
    }
    return inverse_;
}

glm::mat4 Transform::localToWorld() const { return worldMatrix(); }

glm::vec3 Transform::position() const {
    if (stale_ & kPosition) {
        const Transform* p = parentOf(owner_);
        position_ = p ? p->transformPoint(localPosition_) : localPosition_;
        stale_ &= ~kPosition;
    }
    return position_;
}

glm::quat Transform::rotation() const {
    if (stale_ & kRotation) {
        const Transform* p = parentOf(owner_);
        // Normalized at each level so rounding does not build up down a deep hierarchy.
        rotation_ = p ? glm::normalize(p->rotation() * localRotation_) : localRotation_;
        stale_ &= ~kRotation;
    }
    return rotation_;
}

glm::vec3 Transform::lossyScale() const {
    if (stale_ & kScale) {
        const Transform* p = parentOf(owner_);
        // Multiplied per axis without regard to rotation, so under a turned, unevenly scaled
        // parent it only approximates the real stretch.
        scale_ = p ? p->lossyScale() * localScale_ : localScale_;
        stale_ &= ~kScale;
    }
    return scale_;
}

void Transform::setPosition(const glm::vec3& world) {
    const Transform* p = parentOf(owner_);
    localPosition_ = p ? p->inverseTransformPoint(world) : world;
    invalidate();
}

void Transform::setRotation(const glm::quat& world) {
    const Transform* p = parentOf(owner_);
    // World is parent times local, so the parent's turn is undone first: under a parent at yaw 90,
    // a world yaw of 120 is stored as 30.
    localRotation_ = glm::normalize(p ? glm::inverse(p->rotation()) * world : world);
    invalidate();
}

glm::vec3 Transform::transformPoint(const glm::vec3& local) const {
    return glm::vec3(worldMatrix() * glm::vec4(local, 1.0f));
}

glm::vec3 Transform::inverseTransformPoint(const glm::vec3& world) const {
    return glm::vec3(worldInverse() * glm::vec4(world, 1.0f));
}

void Transform::lookAt(const glm::vec3& target) {
    glm::vec3 dir = target - position();
    if (glm::length(dir) < 1e-6f) return;
    dir = glm::normalize(dir);
    const float yaw = std::atan2(dir.x, dir.z);
    // Negated because a positive turn about +X tips +Z downward. A target at offset (1, 1, 0)
    // gives yaw 90 and pitch -45. The clamp keeps a rounded 1.0000001 from making asin return NaN.
    const float pitch = -std::asin(glm::clamp(dir.y, -1.0f, 1.0f));
    setRotation(glm::normalize(glm::angleAxis(yaw, glm::vec3(0, 1, 0)) * glm::angleAxis(pitch, glm::vec3(1, 0, 0))));
}

}  // namespace engine

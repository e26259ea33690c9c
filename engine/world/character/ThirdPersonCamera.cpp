/*
 * Orbits a camera around a point above its target. Mouse movement gathers through setAxis between
 * frames; lateUpdate turns it into yaw and pitch, places the camera behind the pivot and lets the
 * collision helper adjust that place.
 */
#include "engine/world/character/ThirdPersonCamera.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

namespace {
// fmod keeps the sign of its input, so -30 stays -30 and needs the extra turn to become 330.
float wrap360(float degrees) {
    float a = std::fmod(degrees, 360.0f);
    return a < 0.0f ? a + 360.0f : a;
}
}  // namespace

// Adds rather than replaces, so several calls before the next lateUpdate count together.
void ThirdPersonCamera::setAxis(std::string_view name, float value) {
    if (name == "Mouse X") {
        mouseX_ += value;
    } else if (name == "Mouse Y") {
        mouseY_ += value;
    } else {
        log::warn("follow camera on '{}' has no axis '{}'", gameObject() ? gameObject()->path() : "?", name);
    }
}

void ThirdPersonCamera::setYaw(float degrees) { yaw_ = wrap360(degrees); }

// The clamp needs minPitch to be no greater than maxPitch.
void ThirdPersonCamera::setPitch(float degrees) { pitch_ = std::clamp(degrees, minPitch, maxPitch); }

void ThirdPersonCamera::start() {
    // Begin behind the target, looking the way it faces.
    if (const GameObject* t = target.get()) {
        const glm::vec3 f = t->transform().forward();
        // atan2(x, z) gives 0 for a target facing +Z and 90 for +X. One facing straight up or down
        // has no heading, so the yaw is left alone.
        if (f.x * f.x + f.z * f.z > 1e-6f) yaw_ = wrap360(glm::degrees(std::atan2(f.x, f.z)));
    }
    current_ = distance;
}

void ThirdPersonCamera::lateUpdate() {
    GameObject* t = target.get();
    if (!t || !t->activeInHierarchy()) {
        // Movement made while there is no active target is dropped, so the view does not jump when
        // one returns.
        mouseX_ = mouseY_ = 0.0f;
        return;
    }
    yaw_ = wrap360(yaw_ + mouseX_ * sensitivity);
    pitch_ = std::clamp(pitch_ - mouseY_ * sensitivity, minPitch, maxPitch);
    // Each movement is used once; left in place, it would keep turning the camera every frame.
    mouseX_ = mouseY_ = 0.0f;

    const glm::quat rot = Transform::fromEuler({pitch_, yaw_, 0.0f});
    const glm::vec3 pivot = t->transform().position() + glm::vec3(0.0f, height, 0.0f);
    const glm::vec3 back = rot * glm::vec3(0.0f, 0.0f, -1.0f);
    // minDistance wins when distance is set below it.
    const float d = std::max(minDistance, distance);
    // The pivot is inside the target's own body, which is no wall.
    const Rigidbody* own = t->getComponentInParent<Rigidbody>();
    const glm::vec3 at = collision.resolve(pivot, pivot + back * d, Time::deltaTime(), own);
    // Records the distance after collision, which may differ from the one asked for.
    current_ = glm::length(at - pivot);
    transform().setPosition(at);
    // The rotation comes from yaw and pitch alone, so a collision changes the camera's place but
    // not its viewing direction.
    transform().setRotation(rot);
}

void ThirdPersonCamera::reflect(TypeBuilder<ThirdPersonCamera>& b) {
    b.field("target", &ThirdPersonCamera::target)
        .field("distance", &ThirdPersonCamera::distance)
        .field("height", &ThirdPersonCamera::height)
        .field("minDistance", &ThirdPersonCamera::minDistance)
        .field("sensitivity", &ThirdPersonCamera::sensitivity)
        .field("minPitch", &ThirdPersonCamera::minPitch)
        .field("maxPitch", &ThirdPersonCamera::maxPitch)
        .field("collision", &ThirdPersonCamera::collision)
        .property("yaw", &ThirdPersonCamera::yaw, &ThirdPersonCamera::setYaw)
        .property("pitch", &ThirdPersonCamera::pitch, &ThirdPersonCamera::setPitch);
}

}  // namespace engine

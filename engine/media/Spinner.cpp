/*
 * Turns an object a little each frame about a local axis, and measures the turn made since
 * start(), whose stored rotation is the zero that angle() reads from.
 */
#include "engine/media/Spinner.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace engine {

void Spinner::start() { startRotation_ = transform().localRotation(); }

void Spinner::update() {
    // Normalising a zero axis would give NaN and spoil the rotation.
    if (glm::length(axis) < 1e-6f) return;
    const float degrees = degreesPerSecond * Time::deltaTime();
    Transform& t = transform();
    t.setLocalRotation(t.localRotation() * glm::angleAxis(glm::radians(degrees), glm::normalize(axis)));
}

float Spinner::angle() const {
    if (glm::length(axis) < 1e-6f) return 0.0f;
    // The twist about the axis of the turn made since the start.
    const glm::quat turned = glm::inverse(startRotation_) * transform().localRotation();
    const float along = glm::dot(glm::vec3(turned.x, turned.y, turned.z), glm::normalize(axis));
    // The quaternion holds half the angle, hence the doubling; a quarter turn backwards gives -90,
    // which wraps to 270.
    const float degrees = glm::degrees(2.0f * std::atan2(along, turned.w));
    const float wrapped = std::fmod(degrees, 360.0f);
    return wrapped < 0.0f ? wrapped + 360.0f : wrapped;
}

void Spinner::reflect(TypeBuilder<Spinner>& b) {
    b.field("axis", &Spinner::axis)
        .field("degreesPerSecond", &Spinner::degreesPerSecond)
        .readOnly("angle", &Spinner::angle);
}

}  // namespace engine

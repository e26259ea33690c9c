#include "engine/vehicles/detail/Attitude.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"

namespace engine::detail {

float pitchOf(const Rigidbody& body) {
    const glm::vec3 f = body.rotation() * glm::vec3(0, 0, 1);
    return glm::degrees(std::asin(std::clamp(-f.y, -1.0f, 1.0f)));
}

float bankOf(const Rigidbody& body) {
    const glm::vec3 r = body.rotation() * glm::vec3(1, 0, 0);
    return glm::degrees(std::asin(std::clamp(-r.y, -1.0f, 1.0f)));
}

void steerAttitude(Rigidbody& body, float pitchDegrees, float bankDegrees, float yawRate, float response, float dt) {
    const glm::quat q = body.rotation();
    // Local spin: +X noses down, +Z banks left, +Y turns right.
    const glm::vec3 local(glm::radians(pitchDegrees - pitchOf(body)) * response,
                          glm::radians(yawRate),
                          -glm::radians(bankDegrees - bankOf(body)) * response);
    const glm::vec3 want = q * local;
    const glm::vec3 now = body.angularVelocity();
    const float share = std::min(1.0f, response * 2.0f * dt);
    body.setAngularVelocity(now + (want - now) * share);
}

namespace {
// Blends one axis of the body's spin, in its own frame, towards `want` (rad/s).
void steerLocalAxis(Rigidbody& body, int axis, float want, float share) {
    const glm::quat q = body.rotation();
    glm::vec3 local = glm::inverse(q) * body.angularVelocity();
    local[axis] += (want - local[axis]) * share;
    body.setAngularVelocity(q * local);
}
}  // namespace

void steerBank(Rigidbody& body, float bankDegrees, float response, float /*dt*/) {
    // Set outright every step: tyre forces roll a two-wheeler over faster than a gentle
    // blend could catch it.
    steerLocalAxis(body, 2, -glm::radians(bankDegrees - bankOf(body)) * response, 1.0f);
}

void steerYawRate(Rigidbody& body, float yawRate, float response, float dt) {
    steerLocalAxis(body, 1, glm::radians(yawRate), std::min(1.0f, response * 2.0f * dt));
}

}  // namespace engine::detail

/*
 * Places a chase camera from a smoothed yaw that trails the heading of the followed vehicle. Each
 * lateUpdate finds the vehicle, eases yaw_ towards its heading and hands both to place(), which
 * works out the wanted spot, lets the collision shift it and then aims. When the vehicle is not
 * the one in last_, snap() takes over for that frame, so the camera does not swing across from the
 * old one. Yaws are in degrees, 0 along +z and 90 along +x.
 */
#include "engine/vehicles/VehicleCamera.h"

#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/vehicles/VehicleController.h"
#include "engine/vehicles/VehicleSceneManager.h"

namespace engine {

namespace {
float vehicleHeading(const VehicleController& v) {
    const glm::vec3 f = v.forward();
    return glm::degrees(std::atan2(f.x, f.z));
}
// Brings an angle into -180..180 so that a difference goes the short way round: from 170 to -170
// is -340, which becomes 20.
float wrap(float degrees) {
    while (degrees > 180.0f) degrees -= 360.0f;
    while (degrees < -180.0f) degrees += 360.0f;
    return degrees;
}
// A unit of horizontal velocity in m/s counts this much against the heading when
// working out where the vehicle is going: at 10 m/s as much as the heading itself.
constexpr float kVelocityWeight = 0.1f;
}  // namespace

VehicleController* VehicleCamera::following() const {
    if (VehicleController* t = target.get()) return t;
    return VehicleSceneManager::current().activePlayerVehicle();
}

void VehicleCamera::snap() {
    VehicleController* v = following();
    if (!v) return;
    // Remembered here so that the next lateUpdate eases instead of snapping again.
    last_ = v;
    yaw_ = vehicleHeading(*v);
    collision.reset();
    place(*v, yaw_, 0.0f);
}

float VehicleCamera::behind() const {
    const VehicleController* v = following();
    if (!v) return 0.0f;
    glm::vec3 f = v->forward();
    f.y = 0.0f;
    // A vehicle pointing straight up or down has no level heading to normalize.
    if (glm::dot(f, f) < 1e-6f) return 0.0f;
    return glm::dot(v->transform().position() - transform().position(), glm::normalize(f));
}

float VehicleCamera::above() const {
    const VehicleController* v = following();
    return v ? transform().position().y - v->transform().position().y : 0.0f;
}

glm::vec3 VehicleCamera::travelDirection(const VehicleController& v, const glm::vec3& heading) const {
    glm::vec3 way = heading;
    if (const Rigidbody* body = v.body()) {
        const glm::vec3 vel = body->velocity();
        // Sliding square to the heading at 30 m/s gives 1 ahead to 3 aside, a cosine of 0.32, so
        // the slide still counts; at 40 m/s it is 0.24 and the check below falls back to the
        // heading.
        way += glm::vec3(vel.x, 0.0f, vel.z) * kVelocityWeight;
    }
    // Reversing, or sliding sideways: the heading is the better guess.
    if (glm::dot(way, way) < 1e-4f || glm::dot(glm::normalize(way), heading) < 0.3f) return heading;
    return glm::normalize(way);
}

void VehicleCamera::place(const VehicleController& v, float yaw, float dt) {
    const glm::quat turn = glm::angleAxis(glm::radians(yaw), glm::vec3(0, 1, 0));
    const glm::quat tilt = glm::angleAxis(glm::radians(pitch), glm::vec3(1, 0, 0));
    const glm::vec3 at = v.transform().position();
    const glm::vec3 boom = turn * glm::vec3(0, 0, 1);
    const glm::vec3 wanted = at - boom * distance + glm::vec3(0, height, 0);
    const glm::vec3 pivot = at + glm::vec3(0, pivotHeight, 0);
    const glm::vec3 from = collision.resolve(pivot, wanted, dt, v.body());
    if (lookAhead <= 0.0f) {
        transform().setPositionAndRotation(from, turn * tilt);
        return;
    }
    const glm::vec3 aim = at + travelDirection(v, boom) * lookAhead + glm::vec3(0, lookHeight, 0);
    // Measured from where the collision left the camera, not from the wanted spot, so the view
    // still turns to the aim point when a wall moves the camera.
    const glm::vec3 look = aim - from;
    if (glm::dot(look, look) < 1e-6f) {
        transform().setPositionAndRotation(from, turn * tilt);
        return;
    }
    const glm::vec3 dir = glm::normalize(look);
    // A positive turn about x looks down, hence the minus. The clamp keeps rounding just past 1
    // from making asin return NaN.
    const float down = -std::asin(glm::clamp(dir.y, -1.0f, 1.0f)) + glm::radians(pitch);
    const glm::quat toAim = glm::angleAxis(std::atan2(dir.x, dir.z), glm::vec3(0, 1, 0)) *
                            glm::angleAxis(down, glm::vec3(1, 0, 0));
    transform().setPositionAndRotation(from, glm::normalize(toAim));
}

void VehicleCamera::lateUpdate() {
    VehicleController* v = following();
    if (!v) return;
    if (last_.get() != v) {
        snap();
        return;
    }
    const float dt = Time::deltaTime();
    const float want = vehicleHeading(*v);
    // The exponential makes the swing independent of frame rate: at a damping of 3, a frame of
    // 1/60 s closes about 4.9% of the gap, and two of them close as much as one of 1/30 s.
    const float share = rotationDamping > 0.0f ? 1.0f - std::exp(-dt * rotationDamping) : 1.0f;
    yaw_ = wrap(yaw_ + wrap(want - yaw_) * share);
    place(*v, yaw_, dt);
}

void VehicleCamera::reflect(TypeBuilder<VehicleCamera>& b) {
    b.field("target", &VehicleCamera::target)
        .field("distance", &VehicleCamera::distance)
        .field("height", &VehicleCamera::height)
        .field("pitch", &VehicleCamera::pitch)
        .field("rotationDamping", &VehicleCamera::rotationDamping)
        .field("lookAhead", &VehicleCamera::lookAhead)
        .field("lookHeight", &VehicleCamera::lookHeight)
        .field("pivotHeight", &VehicleCamera::pivotHeight)
        .field("collision", &VehicleCamera::collision)
        .readOnly("behind", &VehicleCamera::behind)
        .readOnly("above", &VehicleCamera::above)
        .readOnly("pulledIn", &VehicleCamera::pulledIn)
        .op("Snap", &VehicleCamera::snap);
}

}  // namespace engine

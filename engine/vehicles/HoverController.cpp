/*
 * Holds a body up on four spring-like pads and drives it along its horizontal heading. Each
 * fixedUpdate() takes the inputs, lets every pad push on its own, and goes on to thrust, grip and
 * steering only if some pad found ground. The forces are scaled by mass, so the tuning values act
 * as accelerations whatever the craft weighs.
 */
#include "engine/vehicles/HoverController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/MathHelpers.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/vehicles/detail/Attitude.h"
#include "engine/vehicles/detail/GroundRay.h"

namespace engine {

HoverController::HoverController()
    : groundLayers(static_cast<int32_t>(~Layers::mask({"Ignore Raycast", "Human", "UI", "Player"}))) {}

void HoverController::setThrottle(float value) { throttle_ = clampSigned(value); }
void HoverController::setSteer(float value) { steer_ = clampSigned(value); }

float HoverController::currentSpeed() const {
    const Rigidbody* rb = body_.get();
    if (!rb) return 0.0f;
    const glm::vec3 v = rb->velocity();
    // Metres per second times 3.6 gives km/h; climbing and sinking do not count.
    return std::sqrt(v.x * v.x + v.z * v.z) * 3.6f;
}

void HoverController::awake() {
    Rigidbody* rb = getComponent<Rigidbody>();
    body_ = rb ? rb : gameObject()->addComponent<Rigidbody>();
}

void HoverController::fixedUpdate() {
    Rigidbody* rb = body_.get();
    if (!rb || rb->isKinematic()) return;
    // While this is on, the axes overwrite whatever setThrottle() and setSteer() stored.
    if (usePlayerInput) {
        const Input& in = Input::current();
        setThrottle(in.getAxis("Vertical"));
        setSteer(in.getAxis("Horizontal"));
    }
    const float dt = Time::deltaTime();
    const float g = 9.81f;
    PhysicsWorld& world = Runtime::current().service<PhysicsWorld>();
    const float reach = hoverHeight * 3.0f;
    const float share = rb->mass() / 4.0f;
    // Signs of the four corners: x is left or right, y is back or front along local z.
    const glm::vec2 pads[4] = {{-1, 1}, {1, 1}, {-1, -1}, {1, -1}};
    grounded_ = 0;
    for (const glm::vec2& p : pads) {
        const glm::vec3 at = transform().transformPoint({p.x * padSpread.x, 0.0f, p.y * padSpread.y});
        // The ray points down in the world, not along the tilted body, and reaches three hover
        // heights: 1.8 m at the default 0.6.
        const auto hit = detail::groundRay(world, at, {0.0f, -1.0f, 0.0f}, reach, static_cast<uint32_t>(groundLayers), rb);
        if (!hit) continue;
        ++grounded_;
        // Each pad carries its share of the weight at the hover height, more when lower.
        const float lift = g + stiffness * (hoverHeight - hit->distance) - damping * rb->pointVelocity(at).y;
        // A pad pushes but never pulls. With the defaults and no vertical motion, a hit at 0.5 m
        // gives 9.81 + 40 * 0.1 = 13.81 m/s² on a quarter of the mass, while at 0.9 m the sum is
        // negative and becomes 0.
        rb->addForceAtPosition({0.0f, std::max(0.0f, lift) * share, 0.0f}, at);
    }
    if (grounded_ == 0) return;

    glm::vec3 ahead = transform().forward();
    ahead.y = 0.0f;
    // A craft pointing straight up or down has no horizontal heading to push along.
    if (glm::length(ahead) < 1e-4f) return;
    ahead = glm::normalize(ahead);
    const glm::vec3 side(ahead.z, 0.0f, -ahead.x);
    const glm::vec3 v = rb->velocity();
    const float along = glm::dot(v, ahead) * 3.6f;
    // Thrust stops at the limit but nothing brakes the craft there. With maxSpeed 40 the limits
    // are 40 km/h forwards and 20 backwards.
    const bool room = throttle_ > 0.0f ? along < maxSpeed : along > -maxSpeed * 0.5f;
    if (room) rb->addForce(ahead * (throttle_ * thrust * rb->mass()));
    // Opposes only the sideways part of the velocity: sliding at 2 m/s with a grip of 4 gives 8
    // m/s² against the slide.
    rb->addForce(-side * (glm::dot(v, side) * lateralGrip * rb->mass()));
    detail::steerYawRate(*rb, steer_ * turnRate, 4.0f, dt);
}

void HoverController::reflect(TypeBuilder<HoverController>& b) {
    b.field("usePlayerInput", &HoverController::usePlayerInput)
        .field("hoverHeight", &HoverController::hoverHeight)
        .field("stiffness", &HoverController::stiffness)
        .field("damping", &HoverController::damping)
        .field("padSpread", &HoverController::padSpread)
        .field("thrust", &HoverController::thrust)
        .field("maxSpeed", &HoverController::maxSpeed)
        .field("turnRate", &HoverController::turnRate)
        .field("lateralGrip", &HoverController::lateralGrip)
        .field("groundLayers", &HoverController::groundLayers)
        .readOnly("currentSpeed", &HoverController::currentSpeed);
}

}  // namespace engine

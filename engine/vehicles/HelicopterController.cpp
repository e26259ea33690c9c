/*
 * Turns held stick inputs into forces on a Rigidbody, once per physics step. Each fixedUpdate()
 * measures the height, spools the power towards the throttle, burns fuel for that power and then
 * applies lift, drag and attitude control. The order matters: the fuel burnt and the lift both use
 * the power just computed, and the ground test uses the fresh height.
 */
#include "engine/vehicles/HelicopterController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/MathHelpers.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/vehicles/FlightFuel.h"
#include "engine/vehicles/detail/Attitude.h"
#include "engine/vehicles/detail/GroundRay.h"

namespace engine {

HelicopterController::HelicopterController()
    : groundLayers(static_cast<int32_t>(~Layers::mask({"Ignore Raycast", "UI"}))) {}

// A negative throttle ends up as 0, since the collective has no reverse.
void HelicopterController::setThrottle(float value) { throttle_ = std::clamp(clampSigned(value), 0.0f, 1.0f); }
void HelicopterController::setPitch(float value) { pitch_ = clampSigned(value); }
void HelicopterController::setRoll(float value) { roll_ = clampSigned(value); }
void HelicopterController::setYaw(float value) { yaw_ = clampSigned(value); }

void HelicopterController::awake() {
    GameObject* o = gameObject();
    Rigidbody* rb = o->getComponent<Rigidbody>();
    body_ = rb ? rb : o->addComponent<Rigidbody>();
    fuel_ = o->getComponent<FlightFuel>();
    // Gives height and ground state a measured value before the first physics step.
    measureHeight();
}

// The throttle input is kept, so once enabled again the engine spools up from zero towards it.
void HelicopterController::onDisable() { power_ = 0.0f; }

void HelicopterController::measureHeight() {
    // From a little above the origin, so skids resting on the ground still see it.
    constexpr float lift = 0.5f;
    const auto hit = detail::groundRay(Runtime::current().service<PhysicsWorld>(),
                                       transform().position() + glm::vec3(0.0f, lift, 0.0f), {0.0f, -1.0f, 0.0f},
                                       maxHeight + lift, static_cast<uint32_t>(groundLayers), body_.get());
    // The ray starts `lift` higher, so that much comes off again: a hit at 3.5 with heightOffset 1
    // gives 3.5 - 0.5 - 1 = 2. A miss reads as maxHeight, which counts as airborne with the
    // default tolerance.
    height_ = hit ? std::max(0.0f, hit->distance - lift - heightOffset) : maxHeight;
}

void HelicopterController::fixedUpdate() {
    Rigidbody* rb = body_.get();
    if (!rb) return;
    const float dt = Time::deltaTime();
    measureHeight();
    FlightFuel* fuel = fuel_.get();
    // An empty tank overrides the throttle but not the stored input, so refuelling lets the engine
    // spool up again. Without a FlightFuel the engine runs freely.
    const float wanted = (fuel && fuel->isEmpty()) ? 0.0f : throttle_;
    // The min and max stop the power from overshooting its target. At a spoolRate of 0.5, going
    // from 0 to 1 takes two seconds.
    power_ = power_ < wanted ? std::min(wanted, power_ + spoolRate * dt) : std::max(wanted, power_ - spoolRate * dt);
    if (fuel) fuel->consume(power_, dt);
    // A kinematic body gets no forces, though its engine has already spooled and burnt fuel.
    if (rb->isKinematic()) return;

    const float g = 9.81f;
    // At the default 1.6, a power of 0.625 carries exactly the weight while level; tilting turns
    // part of that lift sideways.
    rb->addForce(transform().up() * (power_ * liftAtFullPower * rb->mass() * g));
    const glm::vec3 v = rb->velocity();
    // Scaling by mass makes the drag a deceleration that is the same for light and heavy machines.
    rb->addForce(-glm::vec3(v.x * airDrag, v.y * verticalDrag, v.z * airDrag) * rb->mass());
    // Standing on the ground with the rotor idle, the skids hold it; in the air (or
    // about to be) the pilot's stick sets the attitude.
    if (!isOnGround() || power_ > 0.3f) {
        detail::steerAttitude(*rb, pitch_ * maxTilt, roll_ * maxTilt, yaw_ * maxYawRate, response, dt);
    }
}

void HelicopterController::reflect(TypeBuilder<HelicopterController>& b) {
    b.field("liftAtFullPower", &HelicopterController::liftAtFullPower)
        .field("spoolRate", &HelicopterController::spoolRate)
        .field("maxTilt", &HelicopterController::maxTilt)
        .field("maxYawRate", &HelicopterController::maxYawRate)
        .field("response", &HelicopterController::response)
        .field("airDrag", &HelicopterController::airDrag)
        .field("verticalDrag", &HelicopterController::verticalDrag)
        .field("heightOffset", &HelicopterController::heightOffset)
        .field("groundTolerance", &HelicopterController::groundTolerance)
        .field("maxHeight", &HelicopterController::maxHeight)
        .field("groundLayers", &HelicopterController::groundLayers)
        .field("health", &HelicopterController::health)
        .readOnly("enginePower", &HelicopterController::enginePower)
        .readOnly("effectiveHeight", &HelicopterController::effectiveHeight)
        .readOnly("isOnGround", &HelicopterController::isOnGround)
        .op("SetThrottle", &HelicopterController::setThrottle)
        .op("SetPitch", &HelicopterController::setPitch)
        .op("SetRoll", &HelicopterController::setRoll)
        .op("SetYaw", &HelicopterController::setYaw);
}

}  // namespace engine

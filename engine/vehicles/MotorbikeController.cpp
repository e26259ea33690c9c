/*
 * Drives a two-wheeled body through a WheelRig in which wheel 0 is the front and wheel 1 the rear.
 * awake() prepares the Rigidbody, attachRig() describes the wheels, and fixedUpdate() turns
 * throttle and steer into drive, brake, steering angle and lean. Speeds are compared in km/h along
 * the bike's forward direction, so reversing gives negative values. The rig needs the body, so
 * nothing is attached until awake() has set it.
 */
#include "engine/vehicles/MotorbikeController.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/MathHelpers.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/vehicles/detail/Attitude.h"
#include "engine/vehicles/detail/WheelRig.h"

namespace engine {

MotorbikeController::MotorbikeController()
    : groundLayers(static_cast<int32_t>(~Layers::mask({"Ignore Raycast", "Human", "UI", "Player"}))),
      rig_(std::make_unique<detail::WheelRig>()) {}

// Defined here because destroying the unique_ptr needs the complete WheelRig type.
MotorbikeController::~MotorbikeController() = default;

void MotorbikeController::setThrottle(float value) { throttle_ = clampSigned(value); }
void MotorbikeController::setSteer(float value) { steer_ = clampSigned(value); }

float MotorbikeController::speed() const {
    const Rigidbody* rb = body_.get();
    return rb ? glm::dot(rb->velocity(), transform().forward()) * 3.6f : 0.0f;
}

// Truncates towards zero, so creeping at 0.6 or -0.6 km/h both read as 0.
int MotorbikeController::speedKmh() const { return static_cast<int>(std::trunc(speed())); }

float MotorbikeController::lean() const {
    const Rigidbody* rb = body_.get();
    return rb ? detail::bankOf(*rb) : 0.0f;
}

bool MotorbikeController::isGrounded() const { return rig_->inContact(0) || rig_->inContact(1); }

void MotorbikeController::awake() {
    GameObject* o = gameObject();
    Rigidbody* rb = o->getComponent<Rigidbody>();
    if (!rb) rb = o->addComponent<Rigidbody>();
    body_ = rb;
    // The box is only a fallback for a bike that has no collider on itself or its children.
    if (!o->getComponentInChildren<Collider>(true)) o->addComponent<BoxCollider>()->setSize(bodySize);
    rb->setMass(mass);
    rb->setCenterOfMass(centerOfMass);
}

void MotorbikeController::onEnable() { attachRig(); }

void MotorbikeController::onDisable() {
    // Switching off the component alone leaves the wheels attached; they go only when the object
    // itself is inactive.
    if (!gameObject()->activeInHierarchy()) rig_->detach();
}

void MotorbikeController::onDestroy() { rig_->detach(); }

void MotorbikeController::attachRig() {
    Rigidbody* rb = body_.get();
    if (!rb) return;
    std::vector<detail::WheelSetup> wheels(2);
    for (size_t i = 0; i < 2; ++i) {
        detail::WheelSetup& w = wheels[i];
        // The front wheel sits half a wheelBase ahead of the origin and the rear one half behind:
        // a base of 1.4 gives z of 0.7 and -0.7.
        w.position = {0.0f, wheelHeight, (i == 0 ? 0.5f : -0.5f) * wheelBase};
        w.radius = wheelRadius;
        w.restLength = 0.3f;
        w.maxTravel = 0.2f;
        // Two wheels carry what four carry on a car.
        w.stiffness = 70.0f;
        w.compression = 7.0f;
        w.relaxation = 11.0f;
        w.frictionSlip = 2.5f;
        w.rollInfluence = 0.02f;
        // Each wheel may push with up to four times the bike's weight, for example 7848 for a mass
        // of 200.
        w.maxForce = mass * 9.81f * 4.0f;
        w.front = i == 0;
    }
    rig_->attach(*rb, wheels, static_cast<uint32_t>(groundLayers));
}

void MotorbikeController::resetUpright() {
    Rigidbody* rb = body_.get();
    if (!rb) return;
    const glm::vec3 f = transform().forward();
    // Keeps only the heading and drops pitch and bank: a forward of (1, 0, 0) gives a yaw of 90
    // degrees.
    const float yaw = std::atan2(f.x, f.z);
    // Raised by half a metre to give the wheels room when the bike is turned upright from its
    // side.
    rb->setPosition(rb->position() + glm::vec3(0.0f, 0.5f, 0.0f));
    rb->setRotation(glm::angleAxis(yaw, glm::vec3(0, 1, 0)));
    // Both velocities are cleared so the old tumble does not carry on after the reset.
    rb->setVelocity(glm::vec3(0.0f));
    rb->setAngularVelocity(glm::vec3(0.0f));
}

void MotorbikeController::fixedUpdate() {
    attachRig();
    Rigidbody* rb = body_.get();
    if (!rb || !rig_->attached() || rb->isKinematic()) return;
    const bool player = canControl && usePlayerInput;
    if (player) {
        const Input& in = Input::current();
        setThrottle(in.getAxis("Vertical"));
        setSteer(in.getAxis("Horizontal"));
    } else if (fedByPlayer_) {
        // Runs once when player control ends, so the last axis values do not stay held. After
        // that, inputs set by other code are left alone.
        throttle_ = steer_ = 0.0f;
    }
    fedByPlayer_ = player;
    // Without control the stored inputs are kept but read as zero, which leads to the light
    // braking below.
    const float throttle = canControl ? throttle_ : 0.0f;
    const float steer = canControl ? steer_ : 0.0f;
    const float dt = Time::deltaTime();
    const float v = speed();

    // Forwards drives; backwards brakes and, once stopped, pushes the bike back slowly.
    float drive = 0.0f, brake = 0.0f;
    if (throttle > 0.0f) {
        // Fades the engine out near top speed instead of cutting it. With maxSpeed 100 the divisor
        // is 7: full force up to 93 km/h, half at 96.5 and none at 100.
        const float fade = std::clamp((maxSpeed - v) / (0.06f * maxSpeed + 1.0f), 0.0f, 1.0f);
        drive = maxEngineForce * throttle * fade;
    } else if (throttle < 0.0f) {
        // Above 1 km/h a backward throttle brakes; below that it becomes reverse drive.
        if (v > 1.0f) {
            brake = maxBrakeForce * -throttle;
        } else {
            // The same fade for reversing, where v is negative. With maxReverseSpeed 20 the
            // divisor is 5: full force down to -15 km/h and none at -20.
            const float fade = std::clamp((maxReverseSpeed + v) / (0.2f * maxReverseSpeed + 1.0f), 0.0f, 1.0f);
            // The throttle is negative here, so the drive is too, at 30 percent of the engine's
            // force.
            drive = maxEngineForce * 0.3f * throttle * fade;
        }
    } else {
        brake = 150.0f;  // rolling resistance
    }
    // Only the rear wheel is driven, while braking is split 60 to 40 in favour of the front.
    rig_->setDrive(1, drive);
    rig_->setDrive(0, 0.0f);
    rig_->setBrake(0, brake * 0.6f);
    rig_->setBrake(1, drive != 0.0f ? 0.0f : brake * 0.4f);

    const float share = std::clamp(std::abs(v) / std::max(1.0f, maxSpeed), 0.0f, 1.0f);
    // Blends the steering limit by speed: with 40 degrees at rest and 10 at top speed, half speed
    // allows 25. The max(1, maxSpeed) above avoids dividing by zero.
    const float limit = maxSteerAngle + (highSpeedSteerAngle - maxSteerAngle) * share;
    steerAngle_ = approach(steerAngle_, steer * limit, 120.0f * dt);
    rig_->setSteer(0, glm::radians(steerAngle_));

    // Lean into the turn at speed, upright when slow; a bike left alone keeps its feet.
    const float leanShare = std::clamp(std::abs(v) / 30.0f, 0.0f, 1.0f);
    // The full lean is available from 30 km/h, and half of it at 15. It is called with a zero
    // target too, which asks for an upright bike.
    detail::steerBank(*rb, steer * maxLean * leanShare, leanResponse, dt);

    const glm::vec3 vel = rb->velocity();
    const float s = glm::length(vel);
    // Drag grows with the square of the speed: doubling the speed makes it four times as strong.
    if (s > 0.01f) rb->addForce(-vel * s * airDrag);
}

void MotorbikeController::reflect(TypeBuilder<MotorbikeController>& b) {
    // The reflected "speed" is the whole number from speedKmh(), while the driving code above uses
    // the fractional speed().
    b.field("canControl", &MotorbikeController::canControl)
        .field("usePlayerInput", &MotorbikeController::usePlayerInput)
        .field("mass", &MotorbikeController::mass)
        .field("maxEngineForce", &MotorbikeController::maxEngineForce)
        .field("maxSpeed", &MotorbikeController::maxSpeed)
        .field("maxReverseSpeed", &MotorbikeController::maxReverseSpeed)
        .field("maxBrakeForce", &MotorbikeController::maxBrakeForce)
        .field("maxSteerAngle", &MotorbikeController::maxSteerAngle)
        .field("highSpeedSteerAngle", &MotorbikeController::highSpeedSteerAngle)
        .field("maxLean", &MotorbikeController::maxLean)
        .field("leanResponse", &MotorbikeController::leanResponse)
        .field("airDrag", &MotorbikeController::airDrag)
        .field("wheelBase", &MotorbikeController::wheelBase)
        .field("wheelRadius", &MotorbikeController::wheelRadius)
        .field("wheelHeight", &MotorbikeController::wheelHeight)
        .field("bodySize", &MotorbikeController::bodySize)
        .field("centerOfMass", &MotorbikeController::centerOfMass)
        .field("groundLayers", &MotorbikeController::groundLayers)
        .field("rider", &MotorbikeController::rider)
        .readOnly("speed", &MotorbikeController::speedKmh)
        .readOnly("lean", &MotorbikeController::lean)
        .op("SetCanControl", &MotorbikeController::setCanControl)
        .op("ResetUpright", &MotorbikeController::resetUpright);
}

}  // namespace engine

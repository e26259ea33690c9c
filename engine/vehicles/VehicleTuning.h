#pragma once

#include <cstdint>

#include <glm/vec3.hpp>

#include "engine/core/TypeDesc.h"

namespace engine {

// How a four-wheel vehicle drives: body, engine, brakes, steering, suspension and boost.
// Forces are totals over the wheels that give them; speeds are km/h, angles degrees.
struct VehicleTuning {
    // Body. The controller gives the mass and centre of mass to the rigid body; the box
    // is used only when the vehicle has no collider of its own.
    float mass = 1300.0f;
    glm::vec3 bodySize{1.8f, 1.2f, 4.3f};
    glm::vec3 centerOfMass{0.0f, -0.35f, 0.0f};

    // Engine and brakes. The drive fades out over the last few km/h below maxSpeed.
    float maxEngineForce = 5600.0f;  // N at full throttle
    float maxSpeed = 150.0f;
    float maxReverseSpeed = 30.0f;
    float maxBrakeForce = 12000.0f;
    float handbrakeForce = 8000.0f;  // on the handbrake wheels
    float engineBraking = 500.0f;    // N of braking while coasting
    float airDrag = 0.35f;           // N per (m/s)²
    float idleRpm = 800.0f;
    float maxRpm = 6500.0f;
    int32_t gears = 5;
    bool allWheelDrive = false;  // otherwise the rear wheels drive

    // Steering. Skid steering turns the body on the spot instead of turning wheels.
    float maxSteerAngle = 35.0f;        // at a standstill
    float highSpeedSteerAngle = 8.0f;   // at maxSpeed
    float steerSpeed = 120.0f;          // degrees per second the wheels turn
    bool skidSteer = false;
    float skidTurnRate = 50.0f;         // degrees per second at full steer

    // Wheels and suspension, used when the scene lists no wheels.
    float wheelBase = 2.6f;
    float trackWidth = 1.55f;
    float wheelRadius = 0.34f;
    float wheelHeight = -0.25f;  // local height of the suspension tops
    float suspensionRestLength = 0.3f;
    float suspensionTravel = 0.2f;
    float suspensionStiffness = 35.0f;  // per kg of mass
    float suspensionCompression = 3.5f;
    float suspensionRelaxation = 5.9f;
    float tyreGrip = 2.6f;
    float rollInfluence = 0.08f;

    // Boost: extra drive and top speed while the gauge (0..1) lasts.
    float boostForce = 4000.0f;
    float boostSpeedBonus = 40.0f;
    float boostDrainRate = 0.25f;   // gauge per second of boosting
    float boostRefillRate = 0.08f;  // gauge per second otherwise

    static void reflect(RecordBuilder<VehicleTuning>& r);
};

}  // namespace engine

/*
 * Builds the driving setups of a truck, a tank and a quad bike and adds them to the engine's
 * presets, next to a default one for cars. Each builder starts from a default VehicleTuning and
 * overwrites fields, so whatever it does not name keeps the engine's value. A change to those
 * defaults therefore reaches the car in full and the others in part.
 */
#include "game/vehicles/VehicleTunings.h"

#include "engine/vehicles/VehiclePresets.h"
#include "engine/vehicles/VehicleTuning.h"

namespace game {

namespace {

// Leaves allWheelDrive and skidSteer at their defaults, unlike the tank, which sets both.
engine::VehicleTuning truckTuning() {
    engine::VehicleTuning t;
    // Heavy and slow to pull away; tops out at about 100 km/h.
    t.mass = 5200.0f;
    t.bodySize = {2.5f, 2.6f, 7.2f};
    // The centre of mass sits below the body's origin, which makes a tall, heavy box harder to tip
    // over in a turn.
    t.centerOfMass = {0.0f, -0.75f, 0.0f};
    // Pull depends on force against mass: 11500 / 5200 is about 2.2, while the quad bike gets 2200
    // / 320, about 6.9.
    t.maxEngineForce = 11500.0f;
    t.maxSpeed = 100.0f;
    t.maxReverseSpeed = 20.0f;
    t.maxBrakeForce = 40000.0f;
    t.handbrakeForce = 25000.0f;
    t.engineBraking = 2000.0f;
    t.airDrag = 1.1f;
    t.idleRpm = 600.0f;
    t.maxRpm = 3200.0f;
    t.gears = 6;
    t.maxSteerAngle = 32.0f;
    // Far below the 32 of maxSteerAngle, so that the truck cannot swerve sharply at speed.
    t.highSpeedSteerAngle = 7.0f;
    t.steerSpeed = 90.0f;
    t.wheelBase = 4.6f;
    t.trackWidth = 2.1f;
    t.wheelRadius = 0.52f;
    t.wheelHeight = -0.95f;
    t.suspensionRestLength = 0.35f;
    t.suspensionTravel = 0.25f;
    t.suspensionStiffness = 40.0f;
    t.suspensionCompression = 3.8f;
    t.suspensionRelaxation = 6.3f;
    t.tyreGrip = 2.4f;
    t.rollInfluence = 0.05f;
    t.boostForce = 9000.0f;
    t.boostSpeedBonus = 25.0f;
    return t;
}

engine::VehicleTuning tankTuning() {
    engine::VehicleTuning t;
    // Tracks: every wheel drives, the body turns on the spot, grip is high and
    // top speed low.
    t.mass = 16000.0f;
    t.bodySize = {3.4f, 1.9f, 6.6f};
    t.centerOfMass = {0.0f, -0.6f, 0.0f};
    // For its mass this is slightly more pull than the truck has, 42000 / 16000 or about 2.6, so
    // the low top speed comes from maxSpeed and not from a weak engine.
    t.maxEngineForce = 42000.0f;
    t.maxSpeed = 55.0f;
    t.maxReverseSpeed = 20.0f;
    t.maxBrakeForce = 160000.0f;
    t.handbrakeForce = 80000.0f;
    t.engineBraking = 20000.0f;
    t.airDrag = 2.0f;
    t.idleRpm = 700.0f;
    t.maxRpm = 2800.0f;
    t.gears = 4;
    t.allWheelDrive = true;
    // Turning comes from skidTurnRate, which is why both steering angles below are zero. Give the
    // wheels an angle only together with a change here.
    t.skidSteer = true;
    t.skidTurnRate = 45.0f;
    t.maxSteerAngle = 0.0f;
    t.highSpeedSteerAngle = 0.0f;
    t.wheelBase = 4.6f;
    t.trackWidth = 2.7f;
    t.wheelRadius = 0.45f;
    t.wheelHeight = -0.7f;
    t.suspensionRestLength = 0.3f;
    t.suspensionTravel = 0.15f;
    t.suspensionStiffness = 50.0f;
    t.suspensionCompression = 4.2f;
    t.suspensionRelaxation = 7.0f;
    t.tyreGrip = 3.5f;
    t.rollInfluence = 0.02f;
    t.boostForce = 20000.0f;
    t.boostSpeedBonus = 15.0f;
    return t;
}

engine::VehicleTuning quadTuning() {
    engine::VehicleTuning t;
    // Light and quick: brisk pull, sharp steering, a short wheelbase.
    t.mass = 320.0f;
    t.bodySize = {1.2f, 0.8f, 2.0f};
    t.centerOfMass = {0.0f, -0.2f, 0.0f};
    t.maxEngineForce = 2200.0f;
    t.maxSpeed = 85.0f;
    t.maxReverseSpeed = 20.0f;
    t.maxBrakeForce = 4000.0f;
    t.handbrakeForce = 2500.0f;
    t.engineBraking = 150.0f;
    t.airDrag = 0.25f;
    t.idleRpm = 1200.0f;
    t.maxRpm = 9000.0f;
    t.gears = 5;
    t.allWheelDrive = true;
    t.maxSteerAngle = 32.0f;
    t.highSpeedSteerAngle = 12.0f;
    // More than twice the truck's 90, so the steering answers much sooner.
    t.steerSpeed = 200.0f;
    t.wheelBase = 1.3f;
    t.trackWidth = 1.05f;
    t.wheelRadius = 0.3f;
    t.wheelHeight = -0.15f;
    t.suspensionRestLength = 0.28f;
    t.suspensionTravel = 0.18f;
    t.suspensionStiffness = 32.0f;
    t.suspensionCompression = 3.4f;
    t.suspensionRelaxation = 5.6f;
    t.tyreGrip = 2.8f;
    t.rollInfluence = 0.05f;
    t.boostForce = 1500.0f;
    t.boostSpeedBonus = 25.0f;
    return t;
}

}  // namespace

void registerVehicleTunings() {
    // Lasts for the whole process, so a repeated call does not add the presets again over ones
    // registered since.
    static bool done = false;
    if (done) return;
    done = true;
    // The tuning's own defaults are an ordinary car.
    engine::VehiclePresets::add("Car", engine::VehicleTuning{});
    engine::VehiclePresets::add("Truck", truckTuning());
    engine::VehiclePresets::add("Tank", tankTuning());
    engine::VehiclePresets::add("QuadBike", quadTuning());
}

}  // namespace game

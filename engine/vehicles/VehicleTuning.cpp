/*
 * Binds each member of VehicleTuning to a field name, in the order the struct declares them. Only
 * the binding happens here: no value is checked, clamped or converted, so the units and defaults
 * are those given in the struct.
 */
#include "engine/vehicles/VehicleTuning.h"

namespace engine {

// A member added to the struct stays unknown to the reflected type until it gets an entry here.
// The name strings are separate from the member names, so renaming a member leaves its field name
// as it was, while changing a string changes the name that data has to use.
void VehicleTuning::reflect(RecordBuilder<VehicleTuning>& r) {
    // Units differ between fields: maxSpeed is in km/h, but airDrag is per (m/s)², so the default
    // 0.35 stands for 140 N at 20 m/s, which is 72 km/h.
    r.field("mass", &VehicleTuning::mass)
        .field("bodySize", &VehicleTuning::bodySize)
        .field("centerOfMass", &VehicleTuning::centerOfMass)
        .field("maxEngineForce", &VehicleTuning::maxEngineForce)
        .field("maxSpeed", &VehicleTuning::maxSpeed)
        .field("maxReverseSpeed", &VehicleTuning::maxReverseSpeed)
        .field("maxBrakeForce", &VehicleTuning::maxBrakeForce)
        .field("handbrakeForce", &VehicleTuning::handbrakeForce)
        .field("engineBraking", &VehicleTuning::engineBraking)
        .field("airDrag", &VehicleTuning::airDrag)
        .field("idleRpm", &VehicleTuning::idleRpm)
        .field("maxRpm", &VehicleTuning::maxRpm)
        .field("gears", &VehicleTuning::gears)
        .field("allWheelDrive", &VehicleTuning::allWheelDrive)
        .field("maxSteerAngle", &VehicleTuning::maxSteerAngle)
        .field("highSpeedSteerAngle", &VehicleTuning::highSpeedSteerAngle)
        .field("steerSpeed", &VehicleTuning::steerSpeed)
        .field("skidSteer", &VehicleTuning::skidSteer)
        .field("skidTurnRate", &VehicleTuning::skidTurnRate)
        .field("wheelBase", &VehicleTuning::wheelBase)
        .field("trackWidth", &VehicleTuning::trackWidth)
        .field("wheelRadius", &VehicleTuning::wheelRadius)
        .field("wheelHeight", &VehicleTuning::wheelHeight)
        .field("suspensionRestLength", &VehicleTuning::suspensionRestLength)
        .field("suspensionTravel", &VehicleTuning::suspensionTravel)
        .field("suspensionStiffness", &VehicleTuning::suspensionStiffness)
        .field("suspensionCompression", &VehicleTuning::suspensionCompression)
        .field("suspensionRelaxation", &VehicleTuning::suspensionRelaxation)
        .field("tyreGrip", &VehicleTuning::tyreGrip)
        .field("rollInfluence", &VehicleTuning::rollInfluence)
        .field("boostForce", &VehicleTuning::boostForce)
        .field("boostSpeedBonus", &VehicleTuning::boostSpeedBonus)
        .field("boostDrainRate", &VehicleTuning::boostDrainRate)
        .field("boostRefillRate", &VehicleTuning::boostRefillRate);
}

}  // namespace engine

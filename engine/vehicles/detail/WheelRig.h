#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/vehicles/detail/WheelSetup.h"

namespace engine {
class Rigidbody;
}

namespace engine::detail {

// Wheels on suspension rays under a rigid body, with tyre grip, drive and brakes: the
// physics world's raycast vehicle, kept out of every header. The wheel rays see solid
// colliders on `groundMask` layers and never the body itself or a trigger.
//
// The rig follows its body: attach() is called every physics step before the world
// steps; it builds the rig the first time, rebuilds it when the body was rebuilt, and
// moves the wheels when the centre of mass moved. While the body is outside the world
// (disabled, hidden) the rig does nothing. Forces set here hold until changed.
class WheelRig {
public:
    WheelRig();
    ~WheelRig();
    WheelRig(const WheelRig&) = delete;
    WheelRig& operator=(const WheelRig&) = delete;

    // False while the body takes no part in physics.
    bool attach(Rigidbody& body, const std::vector<WheelSetup>& wheels, uint32_t groundMask);
    // Takes the rig out of the world (the owner is disabled or destroyed).
    void detach();
    bool attached() const;

    size_t wheelCount() const;
    // Drive along the wheel's heading, N; negative drives backwards.
    void setDrive(size_t wheel, float newtons);
    // The most braking force the wheel may give, N.
    void setBrake(size_t wheel, float newtons);
    // Radians about the body's up axis; positive turns the wheel to the right.
    void setSteer(size_t wheel, float radians);

    bool inContact(size_t wheel) const;
    // Current suspension length, m (rest length while in the air).
    float suspensionLength(size_t wheel) const;
    // The wheel's centre and rotation (spin and steering) after the last step.
    glm::vec3 wheelPosition(size_t wheel) const;
    glm::quat wheelRotation(size_t wheel) const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine::detail

#pragma once

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"

namespace engine {
class Rigidbody;
}

namespace game {

// A self-balancing two-wheel drive for the board: both wheels push while the board is
// below `maxSpeed`, steering comes from the difference of the two wheel torques, and a
// torque toward world up keeps the deck level. The wheels are plain scene objects; a
// wheel's torque pushes the body at that wheel, along the board's heading, with the
// force a wheel of `wheelRadius` would give.
class HoverboardController : public engine::Component {
public:
    struct Torques {
        float left = 0.0f;
        float right = 0.0f;
    };

    engine::ObjRef leftWheel;
    engine::ObjRef rightWheel;
    engine::ObjRef leftWheelMesh;
    engine::ObjRef rightWheelMesh;
    float motorTorque = 1000.0f;
    float maxSpeed = 25.0f;  // km/h
    float steerSpeed = 1.5f;
    float brakeTorque = 500.0f;
    float balanceForce = 500.0f;
    float throttleInput = 0.0f;
    float steerInput = 0.0f;
    float wheelRadius = 0.1f;

    // The drive torques at a speed (km/h) for the current inputs: no drive at or above
    // maxSpeed, steering always.
    Torques driveTorques(float speedKmh) const;
    // The torque that turns a deck whose up axis is `up` back upright.
    glm::vec3 balanceTorque(const glm::vec3& up) const;
    const Torques& lastTorques() const { return last_; }

    void awake() override;
    void update() override;
    void fixedUpdate() override;

    static void reflect(engine::TypeBuilder<HoverboardController>& b);

private:
    void pushAt(engine::GameObject* wheel, float torque);

    engine::Ref<engine::Rigidbody> body_;
    Torques last_;
};

}  // namespace game

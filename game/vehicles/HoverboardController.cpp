/*
 * Turns two player axes into forces on the board's rigid body. update samples the axes once a
 * frame into throttleInput and steerInput, and fixedUpdate reads those fields at the physics step,
 * so they are the hand-over between the two. The step computes a torque per wheel, pushes the body
 * at both wheel positions and then adds the levelling torque. Without a Rigidbody found in awake,
 * the step does nothing.
 */
#include "game/vehicles/HoverboardController.h"

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"

namespace game {

// With the default settings, throttle 1 and steer 0.5 at 10 km/h give drive 1000 and steer 750, so
// left 1750 and right 250. At 25 km/h drive is 0 and the pair becomes 750 and -750.
HoverboardController::Torques HoverboardController::driveTorques(float speedKmh) const {
    const float drive = speedKmh < maxSpeed ? motorTorque * throttleInput : 0.0f;
    const float steer = steerInput * steerSpeed * motorTorque;
    return {drive + steer, drive - steer};
}

// The cross product is the axis that swings `up` toward world up, and its length is the sine of
// the lean. A 30 degree lean at force 500 gives 250, and a level deck gives none.
glm::vec3 HoverboardController::balanceTorque(const glm::vec3& up) const {
    return glm::cross(up, glm::vec3(0.0f, 1.0f, 0.0f)) * balanceForce;
}

void HoverboardController::awake() {
    body_.reset(gameObject()->getComponent<engine::Rigidbody>());
    // A low centre of mass is what lets the balance torque win against a lean.
    if (body_) body_->setCenterOfMass({0.0f, -0.2f, 0.0f});
}

void HoverboardController::update() {
    const engine::Input& in = engine::Input::current();
    throttleInput = in.getAxis("Vertical");
    steerInput = in.getAxis("Horizontal");
    const auto follow = [](engine::GameObject* wheel, engine::GameObject* mesh) {
        if (!wheel || !mesh) return;
        mesh->transform().setPositionAndRotation(wheel->transform().position(), wheel->transform().rotation());
    };
    follow(leftWheel.get(), leftWheelMesh.get());
    follow(rightWheel.get(), rightWheelMesh.get());
}

// Force is torque over radius: 1000 at radius 0.1 pushes with 10000. The radius test prevents a
// division by zero. body_ is used unchecked, so the caller must have tested it.
void HoverboardController::pushAt(engine::GameObject* wheel, float torque) {
    if (!wheel || wheelRadius <= 0.0f) return;
    body_->addForceAtPosition(transform().forward() * (torque / wheelRadius), wheel->transform().position());
}

void HoverboardController::fixedUpdate() {
    engine::Rigidbody* body = body_.get();
    if (!body) return;
    // The factor 3.6 turns metres per second into the km/h of maxSpeed; 25 km/h is about 6.9 m/s.
    last_ = driveTorques(glm::length(body->velocity()) * 3.6f);
    pushAt(leftWheel.get(), last_.left);
    pushAt(rightWheel.get(), last_.right);
    body->addTorque(balanceTorque(transform().up()));
}

void HoverboardController::reflect(engine::TypeBuilder<HoverboardController>& b) {
    b.field("leftWheel", &HoverboardController::leftWheel)
        .field("rightWheel", &HoverboardController::rightWheel)
        .field("leftWheelMesh", &HoverboardController::leftWheelMesh)
        .field("rightWheelMesh", &HoverboardController::rightWheelMesh)
        .field("motorTorque", &HoverboardController::motorTorque)
        .field("maxSpeed", &HoverboardController::maxSpeed)
        .field("steerSpeed", &HoverboardController::steerSpeed)
        .field("brakeTorque", &HoverboardController::brakeTorque)
        .field("balanceForce", &HoverboardController::balanceForce)
        .field("throttleInput", &HoverboardController::throttleInput)
        .field("steerInput", &HoverboardController::steerInput)
        .field("wheelRadius", &HoverboardController::wheelRadius);
}

}  // namespace game

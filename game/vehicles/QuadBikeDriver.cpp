/*
 * Keeps a rider fixed to a quad and drives the rider's animation from the vehicle's state. awake
 * records the rider's seat pose and finds the animator; each update then copies the quad's state
 * into the public fields, seats the rider again, rights the quad if crashed is set, and passes the
 * fields to the animator. Seating comes before the IK step, so limb targets are applied to a rider
 * already in place.
 */
#include "game/vehicles/QuadBikeDriver.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/media/Animator.h"
#include "engine/media/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/vehicles/VehicleController.h"

namespace game {

// The seat pose is whatever local pose the rider has at this moment, so the rider must already be
// placed as it should sit relative to the quad. The animator may be on the rider itself or on a
// child.
void QuadBikeDriver::awake() {
    if (engine::GameObject* rider = player.get()) {
        animator_.reset(rider->getComponent<engine::Animator>());
        if (!animator_) animator_.reset(rider->getComponentInChildren<engine::Animator>(true));
        seatPosition_ = rider->transform().localPosition();
        seatRotation_ = rider->transform().localRotation();
    }
}

// Runs every frame, so a rider moved or given back its physics by other code is seated again on
// the next update. The parent is set before the pose, because the stored pose is local to the
// quad.
void QuadBikeDriver::seatRider() {
    engine::GameObject* rider = player.get();
    if (!rider) return;
    // The rider rides as one piece with the quad: no loose limbs while seated.
    for (auto* body : rider->getComponentsInChildren<engine::Rigidbody>(true)) body->setIsKinematic(true);
    for (auto* col : rider->getComponentsInChildren<engine::Collider>(true)) col->setEnabled(false);
    if (engine::GameObject* bike = myBike.get(); bike && rider->parent() != bike) rider->setParent(bike, false);
    rider->transform().setLocalPosition(seatPosition_);
    rider->transform().setLocalRotation(seatRotation_);
}

void QuadBikeDriver::applyIk(engine::Animator& anim) const {
    using Goal = engine::Animator::IkGoal;
    const std::pair<Goal, const engine::ObjRef*> limbs[] = {
        {Goal::RightHand, &IKPoints.rightHand},
        {Goal::LeftHand, &IKPoints.leftHand},
        {Goal::RightFoot, &IKPoints.rightFoot},
        {Goal::LeftFoot, &IKPoints.leftFoot},
    };
    // The weights are written even with IK off: zero releases hands and feet to the plain
    // animation, where skipping the call would leave the last weight of 1 in force.
    const float weight = ikActive ? 1.0f : 0.0f;
    for (const auto& [goal, target] : limbs) {
        anim.setIkPositionWeight(goal, weight);
        anim.setIkRotationWeight(goal, weight);
        if (!ikActive) continue;
        if (const engine::GameObject* t = target->get()) {
            anim.setIkPosition(goal, t->transform().position());
            anim.setIkRotation(goal, t->transform().rotation());
        }
    }
}

void QuadBikeDriver::update() {
    if (const engine::VehicleController* quad = carController.get()) {
        // Speed loses its sign here, so -5 is stored as 5 and isReversing carries the direction.
        // Without a controller the fields keep their last values.
        speed = std::fabs(quad->speed());
        steer = quad->steerInput();
        grounded = quad->isGrounded();
        isReversing = quad->isReversing() || quad->direction() == -1;
    }
    engine::Animator* anim = animator_.get();
    if (anim) anim->setEnabled(true);
    seatRider();
    // A one-shot request: the flag is cleared in the same update, so one crash gives one upward
    // push and one righting.
    if (crashed) {
        engine::VehicleController* quad = carController.get();
        if (engine::Rigidbody* body = quad ? quad->body() : nullptr) {
            body->addForce({0.0f, kRecoveryForce, 0.0f});
            const glm::vec3 f = transform().forward();
            // Only the heading survives: a forward of (1, 0, 0) gives a yaw of 90 degrees, and
            // rebuilding the rotation from yaw alone removes pitch and roll.
            const float yaw = std::atan2(f.x, f.z);
            body->setRotation(glm::angleAxis(yaw, glm::vec3(0.0f, 1.0f, 0.0f)));
        }
        crashed = false;
    }
    if (anim && anim->enabled()) {
        // Limits what the animator receives as "right"; an input of 1.4 becomes 1, also in the
        // public field.
        steer = std::clamp(steer, -1.0f, 1.0f);
        anim->setFloat("speed", speed);
        anim->setFloat("right", steer);
        anim->setBool("grounded", grounded);
        anim->setBool("reversing", isReversing);
        applyIk(*anim);
    }
}

void QuadBikeDriver::reflect(engine::TypeBuilder<QuadBikeDriver>& b) {
    // The seat pose and animator are left out because awake derives them from the rider.
    b.field("player", &QuadBikeDriver::player)
        .field("myBike", &QuadBikeDriver::myBike)
        .field("eventPoint", &QuadBikeDriver::eventPoint)
        .field("crashSound", &QuadBikeDriver::crashSound)
        .field("carController", &QuadBikeDriver::carController)
        .field("ikActive", &QuadBikeDriver::ikActive)
        .field("RestTime", &QuadBikeDriver::RestTime)
        .field("IKPoints", &QuadBikeDriver::IKPoints)
        .field("speed", &QuadBikeDriver::speed)
        .field("steer", &QuadBikeDriver::steer)
        .field("grounded", &QuadBikeDriver::grounded)
        .field("isReversing", &QuadBikeDriver::isReversing)
        .field("crashed", &QuadBikeDriver::crashed);
}

}  // namespace game

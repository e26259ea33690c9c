/*
 * Drives a rigidbody capsule from stored input: the setters only record what is wanted, and
 * fixedUpdate acts on it once per physics step. Each step first counts down the jump lock and
 * probes the ground, since both the acceleration limit and the jump depend on grounded_. It then
 * steers the horizontal velocity, jumps if asked, and turns the body toward the input direction.
 * awake must have run before this, because it finds or adds the two components that the step works
 * on.
 */
#include "engine/world/character/ThirdPersonCharacter.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/MathHelpers.h"
#include "engine/core/Time.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

namespace {
glm::quat yawRotation(float degrees) { return glm::angleAxis(glm::radians(degrees), kWorldUp); }

// The absolute dot product treats q and -q as the same rotation, and the clamp keeps rounding from
// giving acos a value above 1. With a 90 degree gap and 10.8 degrees allowed, slerp gets 10.8 / 90
// = 0.12. The tiny-angle test also avoids dividing by nearly zero.
glm::quat turnToward(const glm::quat& from, const glm::quat& to, float maxDegrees) {
    const float cosHalf = std::clamp(std::abs(glm::dot(from, to)), 0.0f, 1.0f);
    const float angle = glm::degrees(2.0f * std::acos(cosHalf));
    if (angle <= maxDegrees || angle < 1e-3f) return to;
    return glm::slerp(from, to, maxDegrees / angle);
}
}  // namespace

// Shorter vectors pass unchanged, so a half-tilted stick walks at half speed, while (1, 1) becomes
// about (0.71, 0.71) and diagonals gain no speed.
void ThirdPersonCharacter::setMove(const glm::vec2& move) {
    const float len = glm::length(move);
    move_ = len > 1.0f ? move / len : move;
}

glm::vec3 ThirdPersonCharacter::velocity() const {
    const Rigidbody* rb = body_.get();
    return rb ? rb->velocity() : glm::vec3(0.0f);
}

// Includes the vertical part, so a falling character has speed even without input.
float ThirdPersonCharacter::speed() const { return glm::length(velocity()); }

void ThirdPersonCharacter::awake() {
    GameObject* o = gameObject();
    body_ = o->getComponent<Rigidbody>();
    if (!body_) {
        Rigidbody* rb = o->addComponent<Rigidbody>();
        rb->setMass(70.0f);
        body_ = rb;
    }
    // Applies to a body that was already there too: contacts must not tip the capsule over, and
    // fixedUpdate alone turns it through setRotation.
    body_->setFreezeRotation(true);
    capsule_ = o->getComponent<CapsuleCollider>();
    if (!capsule_) {
        CapsuleCollider* c = o->addComponent<CapsuleCollider>();
        c->setRadius(0.3f);
        c->setHeight(1.8f);
        // Half the height, which puts the object's origin at the feet.
        c->setCenter({0.0f, 0.9f, 0.0f});
        capsule_ = c;
    }
}

float ThirdPersonCharacter::headingYaw() const {
    if (const GameObject* cam = cameraObject.get()) {
        const glm::vec3 f = cam->transform().forward();
        // Yaw is 0 along +Z and 90 along +X. A camera looking straight up or down has no usable
        // horizontal direction, so the stored yaw is used instead.
        if (f.x * f.x + f.z * f.z > 1e-6f) return glm::degrees(std::atan2(f.x, f.z));
    }
    return cameraYaw_;
}

void ThirdPersonCharacter::checkGround(Rigidbody& rb, const CapsuleCollider& capsule) {
    // A slightly thinner sphere swept down from inside the capsule's lower end: it starts
    // clear of the ground the capsule stands on, and a wall beside the capsule does not
    // count as ground.
    const float r = capsule.radius();
    const glm::vec3 lowerCenter =
        transform().transformPoint(capsule.center() - kWorldUp * std::max(0.0f, capsule.height() * 0.5f - r));
    const float probe = r * 0.9f;
    const float lift = 0.05f;
    const glm::vec3 origin = lowerCenter + kWorldUp * lift;
    // With r = 0.3 and a check distance of 0.15 this is 0.05 + 0.03 + 0.15 = 0.23: the first two
    // terms bring the sphere's bottom level with the capsule's, the last reaches below it.
    const float reach = lift + (r - probe) + groundCheckDistance;
    auto hit = Physics::world().sphereCast(origin, probe, -kWorldUp, reach, static_cast<uint32_t>(groundLayers),
                                           QueryTriggers::Ignore, &rb);
    // At a maxSlope of 50 the normal's y must be at least about 0.64. The lock matters because
    // just after a jump the probe still reaches the floor being left.
    grounded_ = hit && hit->normal.y >= std::cos(glm::radians(maxSlope)) && jumpLock_ <= 0.0f;
    groundNormal_ = grounded_ ? hit->normal : kWorldUp;
}

void ThirdPersonCharacter::fixedUpdate() {
    Rigidbody* rb = body_.get();
    CapsuleCollider* capsule = capsule_.get();
    if (!rb || !capsule || !rb->isActiveAndEnabled()) return;
    const float dt = Time::deltaTime();
    jumpLock_ = std::max(0.0f, jumpLock_ - dt);
    checkGround(*rb, *capsule);

    const glm::vec3 dir = yawRotation(headingYaw()) * glm::vec3(move_.x, 0.0f, move_.y);
    const glm::vec3 wanted = dir * (run_ ? runSpeed : walkSpeed);
    const glm::vec3 v = rb->velocity();
    // The vertical part stays zero, so steering never fights gravity or a jump.
    glm::vec3 change = wanted - glm::vec3(v.x, 0.0f, v.z);
    // The largest velocity change for this step: 30 m/s² over 0.02 s allows 0.6 m/s, or 0.12 in
    // the air with airControl at 0.2.
    const float most = groundAcceleration * (grounded_ ? 1.0f : airControl) * dt;
    const float len = glm::length(change);
    if (len > most) change *= most / len;
    rb->addForce(change, ForceMode::VelocityChange);

    if (jump_ && grounded_) {
        const float g = std::abs(Physics::world().gravity().y);
        glm::vec3 nv = rb->velocity();
        // Launch speed from v² = 2gh: 1.2 m at 9.81 m/s² needs about 4.85 m/s. It replaces the old
        // vertical speed, so the height does not depend on it.
        nv.y = std::sqrt(2.0f * g * std::max(0.0f, jumpHeight));
        rb->setVelocity(nv);
        grounded_ = false;
        jumpLock_ = 0.2f;
    }
    jump_ = false;

    // Facing follows the input rather than the velocity, so pushing against a wall still turns the
    // body. Without input the last facing is kept.
    if (glm::length(dir) > 1e-3f) {
        const glm::quat facing = glm::angleAxis(std::atan2(dir.x, dir.z), kWorldUp);
        rb->setRotation(turnToward(rb->rotation(), facing, turnSpeed * dt));
    }
    // Standing still grips the ground so the body does not creep down slopes; moving,
    // it slides along walls instead of sticking to them.
    const float grip = grounded_ && glm::length(move_) < 1e-3f ? 1.0f : 0.0f;
    if (capsule->friction() != grip) capsule->setFriction(grip);
}

void ThirdPersonCharacter::reflect(TypeBuilder<ThirdPersonCharacter>& b) {
    b.field("walkSpeed", &ThirdPersonCharacter::walkSpeed)
        .field("runSpeed", &ThirdPersonCharacter::runSpeed)
        .field("jumpHeight", &ThirdPersonCharacter::jumpHeight)
        .field("groundAcceleration", &ThirdPersonCharacter::groundAcceleration)
        .field("airControl", &ThirdPersonCharacter::airControl)
        .field("turnSpeed", &ThirdPersonCharacter::turnSpeed)
        .field("groundCheckDistance", &ThirdPersonCharacter::groundCheckDistance)
        .field("maxSlope", &ThirdPersonCharacter::maxSlope)
        .field("groundLayers", &ThirdPersonCharacter::groundLayers)
        .field("cameraObject", &ThirdPersonCharacter::cameraObject)
        .readOnly("isGrounded", &ThirdPersonCharacter::isGrounded)
        .readOnly("speed", &ThirdPersonCharacter::speed);
}

}  // namespace engine

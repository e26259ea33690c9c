#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

// A walking character on an upright capsule body. Each physics step it steers the
// body's horizontal velocity toward the wanted one, turns to face where it goes and
// jumps when asked while standing. Movement is relative to a camera's heading: the
// yaw of `cameraObject` when set, else the yaw given by setCameraYaw.
//
// Input comes through the setters, once per frame or less; values hold until changed,
// except a jump request, which is used up by the jump (or dropped while in the air).
// Without a Rigidbody or CapsuleCollider on its object it adds them (1.8 m tall,
// 0.3 m radius, 70 kg). The capsule is assumed unscaled.
class ThirdPersonCharacter : public Component {
public:
    float walkSpeed = 2.0f;             // m/s
    float runSpeed = 5.5f;              // m/s
    float jumpHeight = 1.2f;            // m, on level ground
    float groundAcceleration = 30.0f;   // m/s² toward the wanted speed while standing
    float airControl = 0.2f;            // share of that acceleration in the air
    float turnSpeed = 540.0f;           // degrees per second
    float groundCheckDistance = 0.15f;  // m below the capsule that still counts as standing
    float maxSlope = 50.0f;             // degrees; steeper ground does not hold the character
    int32_t groundLayers = -5;          // layer mask of what can be stood on; all but "Ignore Raycast"
    ObjRef cameraObject;

    // x to the right, y forward; a longer vector is cut to length 1.
    void setMove(const glm::vec2& move);
    void setRun(bool run) { run_ = run; }
    void setJump(bool jump) { jump_ = jump; }
    void setCameraYaw(float degrees) { cameraYaw_ = degrees; }

    bool isGrounded() const { return grounded_; }
    const glm::vec3& groundNormal() const { return groundNormal_; }
    glm::vec3 velocity() const;
    float speed() const;  // the body's speed, m/s
    Rigidbody* body() const { return body_.get(); }

    void awake() override;
    void fixedUpdate() override;

    static void reflect(TypeBuilder<ThirdPersonCharacter>& b);

private:
    float headingYaw() const;
    void checkGround(Rigidbody& rb, const CapsuleCollider& capsule);

    Ref<Rigidbody> body_;
    Ref<CapsuleCollider> capsule_;
    glm::vec2 move_{0.0f};
    bool run_ = false;
    bool jump_ = false;
    float cameraYaw_ = 0.0f;
    bool grounded_ = false;
    glm::vec3 groundNormal_{0.0f, 1.0f, 0.0f};
    float jumpLock_ = 0.0f;  // seconds after a jump during which the ground is ignored
};

}  // namespace engine

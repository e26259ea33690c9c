#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Registry.h"
#include "engine/physics/ForceMode.h"
#include "engine/physics/RigidbodyConstraints.h"

namespace engine {

class PhysicsWorld;
namespace detail {
class WorldImpl;
struct RigidRec;
struct PhysicsAccess;
}  // namespace detail

// Makes its object a simulated body. The colliders on the object and on children
// without a Rigidbody of their own form its shape. After every physics step the body's
// pose is written to the transform; a transform moved by code (a teleport) puts the
// body there at rest at the next step. A kinematic body is moved only by code and
// pushes dynamic bodies without being pushed back.
//
// Velocities are in m/s and rad/s, world space. Drag slows the body by
// v / (1 + drag × dt) every step, so drag 0 keeps it sliding and large drag stops it.
class Rigidbody : public Component {
public:
    ~Rigidbody() override;

    float mass() const { return mass_; }
    void setMass(float mass);
    float drag() const { return drag_; }
    void setDrag(float drag);
    float angularDrag() const { return angularDrag_; }
    void setAngularDrag(float drag);
    bool useGravity() const { return useGravity_; }
    void setUseGravity(bool use);
    bool isKinematic() const { return isKinematic_; }
    void setIsKinematic(bool kinematic);
    // Spin is capped at this many rad/s, which keeps light bodies from spinning up wildly.
    float maxAngularVelocity() const { return maxAngularVelocity_; }
    void setMaxAngularVelocity(float radiansPerSecond);

    // Local to the object, unscaled. Until set, it is the volume-weighted centre of the
    // colliders.
    glm::vec3 centerOfMass() const;
    void setCenterOfMass(const glm::vec3& local);
    void resetCenterOfMass();
    glm::vec3 worldCenterOfMass() const;

    int32_t constraints() const { return constraints_; }
    void setConstraints(int32_t flags);
    bool freezeRotation() const;
    void setFreezeRotation(bool freeze);

    glm::vec3 velocity() const;
    void setVelocity(const glm::vec3& v);
    glm::vec3 angularVelocity() const;
    void setAngularVelocity(const glm::vec3& w);
    // Velocity of a world point moving with the body, spin included.
    glm::vec3 pointVelocity(const glm::vec3& worldPoint) const;

    void addForce(const glm::vec3& force, ForceMode mode = ForceMode::Force);
    void addRelativeForce(const glm::vec3& localForce, ForceMode mode = ForceMode::Force);
    void addForceAtPosition(const glm::vec3& force, const glm::vec3& worldPoint, ForceMode mode = ForceMode::Force);
    void addTorque(const glm::vec3& torque, ForceMode mode = ForceMode::Force);
    void addRelativeTorque(const glm::vec3& localTorque, ForceMode mode = ForceMode::Force);

    // The body's own pose. Setting it moves body and transform together and keeps the
    // velocity, unlike moving the transform. movePosition/moveRotation on a kinematic
    // body travel there over the next step, so what it pushes picks up its speed.
    glm::vec3 position() const;
    glm::quat rotation() const;
    void setPosition(const glm::vec3& p);
    void setRotation(const glm::quat& r);
    void movePosition(const glm::vec3& p);
    void moveRotation(const glm::quat& r);

    // A body at rest for a while sleeps until something touches it or code wakes it.
    bool isSleeping() const;
    void sleep();
    void wakeUp();

    void onEnable() override;
    void onDisable() override;

    static void reflect(TypeBuilder<Rigidbody>& b);

private:
    friend class detail::WorldImpl;
    friend struct detail::PhysicsAccess;
    detail::RigidRec* live() const;  // the built body, or null outside the world
    void changed();                  // a property the body is built from changed

    float mass_ = 1.0f;
    float drag_ = 0.0f;
    float angularDrag_ = 0.05f;
    bool useGravity_ = true;
    bool isKinematic_ = false;
    float maxAngularVelocity_ = 7.0f;
    glm::vec3 centerOfMass_{0.0f};
    bool customCenterOfMass_ = false;
    int32_t constraints_ = RigidbodyConstraints::None;
    // Velocity kept while the body is outside the world, handed to it when it is built.
    glm::vec3 velocity_{0.0f};
    glm::vec3 angularVelocity_{0.0f};

    PhysicsWorld* world_ = nullptr;
    detail::RigidRec* rec_ = nullptr;
};

}  // namespace engine

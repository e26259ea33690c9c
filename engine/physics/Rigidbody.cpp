/*
 * Keeps a rigid body's settings on the component and drives a Bullet body while the component is
 * enabled. Methods that need the Bullet body ask live() for it and, when it returns null, fall
 * back to stored values or the transform, or do nothing. Setters store first and notify the world
 * afterwards, so values set while disabled are not lost. Forces, torques, sleep() and wakeUp()
 * have no effect on a live kinematic body, which is moved through its position and rotation
 * instead.
 */
#include "engine/physics/Rigidbody.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/detail/WorldImpl.h"

namespace engine {

using detail::toBt;
using detail::toGlm;

Rigidbody::~Rigidbody() {
    if (world_) world_->impl_->removeRigidbody(*this);
}

void Rigidbody::onEnable() {
    world_ = &Runtime::current().service<PhysicsWorld>();
    world_->impl_->addRigidbody(*this);
}

void Rigidbody::onDisable() {
    if (!world_) return;
    PhysicsWorld* w = world_;
    // Cleared before the removal, so live() and changed() do nothing if called during it and the
    // destructor does not remove the body twice.
    world_ = nullptr;
    w->impl_->removeRigidbody(*this);
}

// Gives the record only when its body is really in the simulation. Queued changes are flushed
// first, and rec_ is tested again afterwards because the flush works on these records. Fetch the
// record anew in each method rather than keeping it.
detail::RigidRec* Rigidbody::live() const {
    if (!world_ || !rec_) return nullptr;
    world_->impl_->flush();
    return rec_ && rec_->body->isInWorld() ? rec_ : nullptr;
}

// Mass, kinematic state and center of mass report through here. Gravity use and constraints call
// rigidbodyTuned() instead, while drag and the angular speed limit are only stored.
void Rigidbody::changed() {
    if (world_) world_->impl_->rigidbodyChanged(*this);
}

void Rigidbody::setMass(float mass) {
    // Mass must stay above zero because addForceAtPosition() divides by it; zero, negative and NaN
    // values all become 1e-7.
    mass_ = mass > 1e-7f ? mass : 1e-7f;
    changed();
}

void Rigidbody::setDrag(float drag) { drag_ = drag < 0.0f ? 0.0f : drag; }

void Rigidbody::setAngularDrag(float drag) { angularDrag_ = drag < 0.0f ? 0.0f : drag; }

void Rigidbody::setUseGravity(bool use) {
    useGravity_ = use;
    if (world_) world_->impl_->rigidbodyTuned(*this);
}

void Rigidbody::setIsKinematic(bool kinematic) {
    if (isKinematic_ == kinematic) return;
    isKinematic_ = kinematic;
    changed();
}

void Rigidbody::setMaxAngularVelocity(float radiansPerSecond) {
    maxAngularVelocity_ = radiansPerSecond < 0.0f ? 0.0f : radiansPerSecond;
}

glm::vec3 Rigidbody::centerOfMass() const {
    // A center set by hand wins without asking the world. Otherwise the value comes from the live
    // record, or is zero when there is none.
    if (customCenterOfMass_) return centerOfMass_;
    const detail::RigidRec* rr = live();
    return rr ? rr->com : glm::vec3(0.0f);
}

void Rigidbody::setCenterOfMass(const glm::vec3& local) {
    centerOfMass_ = local;
    customCenterOfMass_ = true;
    changed();
}

void Rigidbody::resetCenterOfMass() {
    customCenterOfMass_ = false;
    changed();
}

glm::vec3 Rigidbody::worldCenterOfMass() const {
    if (const detail::RigidRec* rr = live()) return toGlm(rr->body->getCenterOfMassPosition());
    // Without a live body the local center is rotated and then shifted: at position (0, 2, 0),
    // unrotated, a center of (0, 0.5, 0) lands at (0, 2.5, 0).
    return transform().position() + transform().rotation() * centerOfMass();
}

void Rigidbody::setConstraints(int32_t flags) {
    // Bits outside FreezeAll are dropped.
    constraints_ = flags & RigidbodyConstraints::FreezeAll;
    if (world_) world_->impl_->rigidbodyTuned(*this);
}

bool Rigidbody::freezeRotation() const {
    // The whole mask is compared, so having just some of its bits set does not count as frozen.
    return (constraints_ & RigidbodyConstraints::FreezeRotation) == RigidbodyConstraints::FreezeRotation;
}

void Rigidbody::setFreezeRotation(bool freeze) {
    // Only the rotation bits change; other constraint flags keep their state.
    setConstraints(freeze ? constraints_ | RigidbodyConstraints::FreezeRotation
                          : constraints_ & ~RigidbodyConstraints::FreezeRotation);
}

glm::vec3 Rigidbody::velocity() const {
    const detail::RigidRec* rr = live();
    return rr ? toGlm(rr->body->getLinearVelocity()) : velocity_;
}

void Rigidbody::setVelocity(const glm::vec3& v) {
    velocity_ = v;
    // The value is stored even for a kinematic body, but only a dynamic one receives it.
    // Activation is needed because Bullet does not move a sleeping body.
    if (detail::RigidRec* rr = live(); rr && !rr->kinematic) {
        rr->body->setLinearVelocity(toBt(v));
        rr->body->activate(true);
    }
}

glm::vec3 Rigidbody::angularVelocity() const {
    const detail::RigidRec* rr = live();
    return rr ? toGlm(rr->body->getAngularVelocity()) : angularVelocity_;
}

void Rigidbody::setAngularVelocity(const glm::vec3& w) {
    angularVelocity_ = w;
    if (detail::RigidRec* rr = live(); rr && !rr->kinematic) {
        rr->body->setAngularVelocity(toBt(w));
        rr->body->activate(true);
    }
}

glm::vec3 Rigidbody::pointVelocity(const glm::vec3& worldPoint) const {
    const detail::RigidRec* rr = live();
    if (!rr) return velocity_;
    // Bullet expects an offset from the center of mass, not a world point. With velocity (1, 0,
    // 0), spin (0, 2, 0) and offset (0, 0, 3), the spin adds (6, 0, 0), giving (7, 0, 0).
    return toGlm(rr->body->getVelocityInLocalPoint(toBt(worldPoint) - rr->body->getCenterOfMassPosition()));
}

void Rigidbody::addForce(const glm::vec3& force, ForceMode mode) {
    // Aiming at the center of mass makes the lever arm zero, so no turning results.
    addForceAtPosition(force, worldCenterOfMass(), mode);
}

void Rigidbody::addRelativeForce(const glm::vec3& localForce, ForceMode mode) {
    addForce(transform().rotation() * localForce, mode);
}

void Rigidbody::addForceAtPosition(const glm::vec3& force, const glm::vec3& worldPoint, ForceMode mode) {
    detail::RigidRec* rr = live();
    if (!rr) {
        // Outside the world only what changes velocity at once can be kept.
        if (mode == ForceMode::Impulse) velocity_ += force / mass_;
        // With mass 2, a vector of (4, 0, 0) adds 2 m/s as an Impulse but 4 m/s as a
        // VelocityChange.
        if (mode == ForceMode::VelocityChange) velocity_ += force;
        return;
    }
    if (rr->kinematic) return;
    btRigidBody& b = *rr->body;
    const btVector3 arm = toBt(worldPoint) - b.getCenterOfMassPosition();
    // The two mass-ignoring modes are multiplied by this mass so that Bullet's division cancels
    // out: 3 m/s² on 2 kg becomes 6 N. A body with zero inverse mass falls back to the stored
    // mass.
    const float mass = b.getInvMass() > 0.0f ? 1.0f / b.getInvMass() : mass_;
    // Split by hand: Bullet's own off-centre calls drop the turning part along frozen axes.
    const btVector3 f = toBt(mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange ? force * mass : force);
    // Bullet gathers forces until the next step, whereas impulses alter the velocity immediately.
    // In both cases the turning part is arm × f: an arm of (0, 1, 0) and a push of (6, 0, 0) give
    // (0, 0, -6).
    if (mode == ForceMode::Force || mode == ForceMode::Acceleration) {
        b.applyCentralForce(f);
        b.applyTorque(arm.cross(f));
    } else {
        b.applyCentralImpulse(f);
        b.applyTorqueImpulse(arm.cross(f));
    }
    b.activate(true);
}

void Rigidbody::addTorque(const glm::vec3& torque, ForceMode mode) {
    detail::RigidRec* rr = live();
    // Outside the world no mode is kept, unlike addForceAtPosition(), which stores impulses and
    // velocity changes.
    if (!rr || rr->kinematic) return;
    btRigidBody& b = *rr->body;
    const btVector3 t = toBt(torque);
    switch (mode) {
        case ForceMode::Force: b.applyTorque(t); break;
        case ForceMode::Impulse: b.applyTorqueImpulse(t); break;
        case ForceMode::Acceleration: {
            // Mass ignored: the torque that gives this angular acceleration, worked out in
            // the body's principal frame, where a massless axis simply takes none.
            const btVector3 inv = b.getInvInertiaDiagLocal();
            const btMatrix3x3& basis = b.getWorldTransform().getBasis();
            // The transposed basis is the inverse rotation, taking the vector into the body's
            // frame. Dividing by the inverse inertia then multiplies by the inertia: with an
            // inverse of 0.5, an acceleration of 3 needs a torque of 6. The zero tests prevent
            // division by zero, and the result is turned back to world space before use.
            btVector3 local = basis.transpose() * t;
            local = btVector3(inv.x() > 0 ? local.x() / inv.x() : 0, inv.y() > 0 ? local.y() / inv.y() : 0,
                              inv.z() > 0 ? local.z() / inv.z() : 0);
            b.applyTorque(basis * local);
            break;
        }
        case ForceMode::VelocityChange:
            // Setting the velocity directly bypasses the angular factor that Bullet applies to
            // torques, so it is multiplied in here to keep frozen axes still.
            b.setAngularVelocity(b.getAngularVelocity() + t * b.getAngularFactor());
            break;
    }
    b.activate(true);
}

void Rigidbody::addRelativeTorque(const glm::vec3& localTorque, ForceMode mode) {
    addTorque(transform().rotation() * localTorque, mode);
}

glm::vec3 Rigidbody::position() const {
    const detail::RigidRec* rr = live();
    return rr ? rr->pose.position : transform().position();
}

glm::quat Rigidbody::rotation() const {
    const detail::RigidRec* rr = live();
    return rr ? rr->pose.rotation : transform().rotation();
}

namespace {
// Position and rotation only; scale is not part of a pose.
detail::Pose poseOf(const Transform& t) { return {t.position(), t.rotation()}; }
}  // namespace

void Rigidbody::setPosition(const glm::vec3& p) {
    transform().setPosition(p);
    // The transform is written first and then read back as a full pose, so changing the position
    // keeps the current rotation. Without a live body the transform alone carries the change.
    if (detail::RigidRec* rr = live()) world_->impl_->placeBody(*rr, poseOf(transform()), true, false);
}

void Rigidbody::setRotation(const glm::quat& r) {
    transform().setRotation(r);
    if (detail::RigidRec* rr = live()) world_->impl_->placeBody(*rr, poseOf(transform()), true, false);
}

void Rigidbody::movePosition(const glm::vec3& p) {
    transform().setPosition(p);
    // Differs from setPosition() only in the last argument to placeBody(); moveRotation() and
    // setRotation() form the same pair.
    if (detail::RigidRec* rr = live()) world_->impl_->placeBody(*rr, poseOf(transform()), true, true);
}

void Rigidbody::moveRotation(const glm::quat& r) {
    transform().setRotation(r);
    if (detail::RigidRec* rr = live()) world_->impl_->placeBody(*rr, poseOf(transform()), true, true);
}

bool Rigidbody::isSleeping() const {
    const detail::RigidRec* rr = live();
    // False for kinematic bodies and for those outside the world, so false does not prove that the
    // body is moving.
    return rr && !rr->kinematic && rr->body->getActivationState() == ISLAND_SLEEPING;
}

void Rigidbody::sleep() {
    detail::RigidRec* rr = live();
    if (!rr || rr->kinematic) return;
    // Both velocities are zeroed before the state changes, so a later wake-up does not resume the
    // old motion.
    rr->body->setLinearVelocity(btVector3(0, 0, 0));
    rr->body->setAngularVelocity(btVector3(0, 0, 0));
    rr->body->setActivationState(ISLAND_SLEEPING);
}

void Rigidbody::wakeUp() {
    detail::RigidRec* rr = live();
    if (rr && !rr->kinematic) rr->body->activate(true);
}

void Rigidbody::reflect(TypeBuilder<Rigidbody>& b) {
    // Values written by name pass through the setters, so clamping and world notices apply to them
    // too. Writing centerOfMass this way also marks the center as custom, until
    // resetCenterOfMass() is called.
    b.property("mass", &Rigidbody::mass, &Rigidbody::setMass)
        .property("drag", &Rigidbody::drag, &Rigidbody::setDrag)
        .property("angularDrag", &Rigidbody::angularDrag, &Rigidbody::setAngularDrag)
        .property("useGravity", &Rigidbody::useGravity, &Rigidbody::setUseGravity)
        .property("isKinematic", &Rigidbody::isKinematic, &Rigidbody::setIsKinematic)
        .property("maxAngularVelocity", &Rigidbody::maxAngularVelocity, &Rigidbody::setMaxAngularVelocity)
        .property("centerOfMass", &Rigidbody::centerOfMass, &Rigidbody::setCenterOfMass)
        .property("constraints", &Rigidbody::constraints, &Rigidbody::setConstraints)
        .property("freezeRotation", &Rigidbody::freezeRotation, &Rigidbody::setFreezeRotation)
        .property("velocity", &Rigidbody::velocity, &Rigidbody::setVelocity)
        .property("angularVelocity", &Rigidbody::angularVelocity, &Rigidbody::setAngularVelocity)
        .readOnly("isSleeping", &Rigidbody::isSleeping)
        .op("WakeUp", &Rigidbody::wakeUp)
        .op("Sleep", &Rigidbody::sleep);
}

}  // namespace engine

/*
 * Drives a Bullet raycast vehicle built around a rigid body and registered as an action of the
 * physics world, so brakes and suspension are worked out inside the world's step. attach()
 * compares the request with what the live rig was built from, then rebuilds it, shifts its wheel
 * anchors or leaves it alone. The setters and getters reach the wheels by index through the
 * current action, so they have an effect only after attach() has succeeded. The world holds a raw
 * pointer to the action, which is why removal from the world comes before destruction throughout.
 */
#include "engine/vehicles/detail/WheelRig.h"

#include <btBulletDynamicsCommon.h>
#include <BulletDynamics/Vehicle/btRaycastVehicle.h>

#include "engine/core/Ref.h"
#include "engine/core/Runtime.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/PhysicsAccess.h"
#include "engine/vehicles/detail/GroundRay.h"

namespace engine::detail {

namespace {

// Wheel rays that look past the vehicle's own body and through triggers (a near-miss
// zone around a car must not hold its wheels up), and only at the given layers.
class RigRaycaster : public btVehicleRaycaster {
public:
    RigRaycaster(btDynamicsWorld& world, const btCollisionObject& self, uint32_t mask)
        : world_(world), self_(self), mask_(mask) {}

    // A null return tells Bullet the wheel is in the air, and result is then left unfilled. A hit
    // on an object that is not a rigid body also counts as a miss. The fraction runs from 0 at
    // from to 1 at to, and Bullet derives the suspension length from it.
    void* castRay(const btVector3& from, const btVector3& to, btVehicleRaycasterResult& result) override {
        const auto hit = castGroundRay(world_, toGlm(from), toGlm(to), mask_, &self_);
        if (!hit) return nullptr;
        const btRigidBody* body = btRigidBody::upcast(hit->object);
        if (!body) return nullptr;
        result.m_hitPointInWorld = toBt(hit->point);
        result.m_hitNormalInWorld = toBt(hit->normal);
        result.m_distFraction = hit->fraction;
        return const_cast<btRigidBody*>(body);
    }

private:
    btDynamicsWorld& world_;
    const btCollisionObject& self_;
    uint32_t mask_;
};

// The vehicle as an action of the world. It checks its body is still the one it was
// built on before touching it: a body switched off and on again within a frame is a new
// Bullet object, and the old pointer must not be followed.
class RigAction : public btActionInterface {
public:
    // The vehicle keeps the address of the raycaster member, so a RigAction must stay where it was
    // built; Impl holds it on the heap for that.
    RigAction(Rigidbody& rb, btRigidBody& chassis, btDynamicsWorld& world, uint32_t mask)
        : rb(&rb), chassis(&chassis), raycaster(world, chassis, mask),
          vehicle(btRaycastVehicle::btVehicleTuning(), &chassis, &raycaster) {
        // The axis indices are right, up and forward: X, Y and Z.
        vehicle.setCoordinateSystem(0, 1, 2);
    }

    void updateAction(btCollisionWorld*, btScalar step) override {
        Rigidbody* body = rb.get();
        // Nothing is applied when the body is gone or now has another native object; the next
        // attach() rebuilds the rig.
        if (!body || PhysicsAccess::nativeBody(*body) != chassis) return;
        // Bullet takes brakes as an impulse per step.
        for (int i = 0; i < vehicle.getNumWheels(); ++i) vehicle.setBrake(brakes[size_t(i)] * step, i);
        // Runs after the brakes are set, because this call turns them into wheel impulses for the
        // step.
        vehicle.updateVehicle(step);
    }
    void debugDraw(btIDebugDraw*) override {}

    Ref<Rigidbody> rb;
    btRigidBody* chassis;
    RigRaycaster raycaster;
    btRaycastVehicle vehicle;
    // Newtons, one entry per wheel in the order the wheels were added. They are kept here because
    // the impulse depends on the step: 3000 N over 0.02 s becomes 60.
    std::vector<float> brakes;
};

}  // namespace

// The world, setups, centre of mass and mask record what the live action was built from, and
// attach() checks them to decide whether it still fits.
struct WheelRig::Impl {
    PhysicsWorld* world = nullptr;
    std::unique_ptr<RigAction> action;
    std::vector<WheelSetup> setups;
    glm::vec3 com{0.0f};
    uint32_t mask = 0;

    // The world must let go of the action before it is freed, or the next step would call a dead
    // object. A second call finds no action and does nothing.
    void remove() {
        if (action && world) PhysicsAccess::dynamicsWorld(*world).removeAction(action.get());
        action.reset();
    }
    // Compares exactly and in order, so the smallest tuning change or two swapped wheels lead to a
    // rebuild.
    static bool sameShape(const std::vector<WheelSetup>& a, const std::vector<WheelSetup>& b) {
        if (a.size() != b.size()) return false;
        for (size_t i = 0; i < a.size(); ++i) {
            const WheelSetup& x = a[i];
            const WheelSetup& y = b[i];
            if (x.position != y.position || x.radius != y.radius || x.restLength != y.restLength ||
                x.maxTravel != y.maxTravel || x.stiffness != y.stiffness || x.compression != y.compression ||
                x.relaxation != y.relaxation || x.frictionSlip != y.frictionSlip ||
                x.rollInfluence != y.rollInfluence || x.maxForce != y.maxForce || x.front != y.front) {
                return false;
            }
        }
        return true;
    }
    // Expects world and mask to be set and the previous action to be removed already; replacing an
    // action still listed in the world would leave a dangling pointer there.
    void build(Rigidbody& rb, btRigidBody& chassis, const std::vector<WheelSetup>& wheels) {
        btDynamicsWorld& dw = PhysicsAccess::dynamicsWorld(*world);
        action = std::make_unique<RigAction>(rb, chassis, dw, mask);
        setups = wheels;
        com = rb.centerOfMass();
        for (const WheelSetup& w : wheels) {
            btRaycastVehicle::btVehicleTuning t;
            t.m_suspensionStiffness = w.stiffness;
            t.m_suspensionCompression = w.compression;
            t.m_suspensionDamping = w.relaxation;
            // Bullet wants the travel in centimetres: 0.25 m becomes 25.
            t.m_maxSuspensionTravelCm = w.maxTravel * 100.0f;
            t.m_frictionSlip = w.frictionSlip;
            t.m_maxSuspensionForce = w.maxForce;
            // Bullet places a body's origin at its centre of mass, so anchors are taken relative
            // to it: a wheel at height 0.5 with the centre at 0.3 is anchored at 0.2. With the
            // suspension pointing down, an axle along -X makes the wheel roll forward along +Z.
            btWheelInfo& info = action->vehicle.addWheel(toBt(w.position - com), btVector3(0, -1, 0),
                                                         btVector3(-1, 0, 0), w.restLength, w.radius, t, w.front);
            // Roll influence belongs to the wheel and not to Bullet's tuning struct, so it is set
            // after the wheel exists.
            info.m_rollInfluence = w.rollInfluence;
        }
        // Must match the wheel count before the world can step the action, since updateAction
        // indexes this list by wheel.
        action->brakes.assign(wheels.size(), 0.0f);
        // A parked vehicle must keep its suspension working: a sleeping chassis would
        // never notice the ground move or a car push it.
        chassis.forceActivationState(DISABLE_DEACTIVATION);
        dw.addAction(action.get());
    }
};

WheelRig::WheelRig() : impl_(std::make_unique<Impl>()) {}

// Letting impl_ go by itself would free the action while the world still lists it.
WheelRig::~WheelRig() { detach(); }

bool WheelRig::attach(Rigidbody& body, const std::vector<WheelSetup>& wheels, uint32_t groundMask) {
    Impl& m = *impl_;
    btRigidBody* chassis = PhysicsAccess::nativeBody(body);
    // Without a native body the rig is dropped together with its drive, steering and brake values,
    // so the wheels of the next rig start with none.
    if (!chassis) {
        m.remove();
        return false;
    }
    PhysicsWorld* world = &Runtime::current().service<PhysicsWorld>();
    // The missing-action test comes first because the later ones dereference the action. A
    // different native pointer means the body was recreated in Bullet.
    const bool stale = !m.action || m.world != world || m.action->chassis != chassis || m.action->rb.get() != &body ||
                       m.mask != groundMask || !Impl::sameShape(m.setups, wheels);
    if (stale) {
        // Forces set on the old rig carry over, so a rebuild mid-drive does not drop them.
        std::vector<float> drive, brake, steer;
        // Values are matched by wheel index, so they carry over only when the number of wheels is
        // unchanged.
        if (m.action && m.setups.size() == wheels.size()) {
            for (int i = 0; i < m.action->vehicle.getNumWheels(); ++i) {
                drive.push_back(m.action->vehicle.getWheelInfo(i).m_engineForce);
                steer.push_back(m.action->vehicle.getSteeringValue(i));
            }
            brake = m.action->brakes;
        }
        // Has to run before m.world changes, because the old action must be taken out of the world
        // it was added to.
        m.remove();
        m.world = world;
        m.mask = groundMask;
        m.build(body, *chassis, wheels);
        // With nothing saved, drive is empty and the loop does not run. Saved brakes were clamped
        // when first set, so they are copied directly.
        for (size_t i = 0; i < drive.size(); ++i) {
            setDrive(i, drive[i]);
            setSteer(i, steer[i]);
            m.action->brakes[i] = brake[i];
        }
        return true;
    }
    const glm::vec3 com = body.centerOfMass();
    // Moving the anchors is enough here; a rebuild would also throw away wheel spin and contact
    // state.
    if (com != m.com) {
        m.com = com;
        for (int i = 0; i < m.action->vehicle.getNumWheels(); ++i) {
            m.action->vehicle.getWheelInfo(i).m_chassisConnectionPointCS = toBt(m.setups[size_t(i)].position - com);
        }
    }
    return true;
}

void WheelRig::detach() { impl_->remove(); }

bool WheelRig::attached() const { return impl_->action != nullptr; }

// Reports 0 without a rig, so the index checks in the other methods also cover the detached case.
size_t WheelRig::wheelCount() const { return impl_->action ? size_t(impl_->action->vehicle.getNumWheels()) : 0; }

// Bullet stores the force on the wheel and applies it in later steps until another value is set.
void WheelRig::setDrive(size_t wheel, float newtons) {
    if (wheel < wheelCount()) impl_->action->vehicle.applyEngineForce(newtons, int(wheel));
}

// Negative input becomes 0. The value is stored in newtons and reaches Bullet in updateAction,
// where the step length is known.
void WheelRig::setBrake(size_t wheel, float newtons) {
    if (wheel < wheelCount()) impl_->action->brakes[wheel] = newtons < 0.0f ? 0.0f : newtons;
}

void WheelRig::setSteer(size_t wheel, float radians) {
    if (wheel < wheelCount()) impl_->action->vehicle.setSteeringValue(radians, int(wheel));
}

bool WheelRig::inContact(size_t wheel) const {
    return wheel < wheelCount() && impl_->action->vehicle.getWheelInfo(int(wheel)).m_raycastInfo.m_isInContact;
}

float WheelRig::suspensionLength(size_t wheel) const {
    if (wheel >= wheelCount()) return 0.0f;
    const btWheelInfo& w = impl_->action->vehicle.getWheelInfo(int(wheel));
    return w.m_raycastInfo.m_isInContact ? w.m_raycastInfo.m_suspensionLength : w.getSuspensionRestLength();
}

namespace {
// Bullet's wheel transform update also clears the wheel's ground contact, which only its
// next ray would set again; the contact is kept across it.
const btTransform& freshWheelTransform(btRaycastVehicle& v, int wheel) {
    btWheelInfo& info = v.getWheelInfo(wheel);
    const bool contact = info.m_raycastInfo.m_isInContact;
    // Recomputes the wheel's pose from the chassis as it stands now; false selects the simulated
    // chassis transform instead of the interpolated one from its motion state.
    v.updateWheelTransform(wheel, false);
    info.m_raycastInfo.m_isInContact = contact;
    // The reference points into the wheel's own data, so it must be used before the rig is rebuilt
    // or removed.
    return v.getWheelTransformWS(wheel);
}
}  // namespace

glm::vec3 WheelRig::wheelPosition(size_t wheel) const {
    if (wheel >= wheelCount()) return glm::vec3(0.0f);
    return toGlm(freshWheelTransform(impl_->action->vehicle, int(wheel)).getOrigin());
}

glm::quat WheelRig::wheelRotation(size_t wheel) const {
    // An index out of range, or a missing rig, gives the identity rotation; glm takes w first.
    if (wheel >= wheelCount()) return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    return toGlm(freshWheelTransform(impl_->action->vehicle, int(wheel)).getRotation());
}

}  // namespace engine::detail

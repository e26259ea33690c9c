/*
 * Public face of the physics simulation, which keeps the Bullet-based implementation out of the
 * header. The constructor hooks `step` into the current runtime, and from then on the runtime
 * drives the simulation. Nearly everything else is handed straight to `WorldImpl`; what this layer
 * adds is the check on step length and on layer numbers.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/physics/detail/WorldImpl.h"

namespace engine {

namespace {
// Layer sets are 32-bit masks, so only 0 to 31 have a bit: 31 passes, while 32 or -1 is logged
// under the caller's name and refused.
bool validLayer(int layer, const char* what) {
    if (layer >= 0 && layer < 32) return true;
    log::warn("{}: layer {} is not 0..31; ignored", what, layer);
    return false;
}
}  // namespace

// The hook captures `this`, so the world must stay at one address while the hook lives; copying is
// deleted in the header.
PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<detail::WorldImpl>()) {
    stepHook_ = Runtime::current().addHook(Runtime::Hook::PhysicsStep, [this](float dt) { step(dt); });
}

// Defined here because `unique_ptr` needs the complete `WorldImpl` to delete it, and the header
// only declares it.
PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::step(float seconds) {
    // A zero, negative or NaN length fails this test and leaves the simulation untouched.
    if (seconds > 0.0f) impl_->step(seconds);
}

uint64_t PhysicsWorld::stepCount() const { return impl_->stepCount(); }

glm::vec3 PhysicsWorld::gravity() const { return impl_->gravity(); }

void PhysicsWorld::setGravity(const glm::vec3& g) { impl_->setGravity(g); }

void PhysicsWorld::ignoreLayerCollision(int layerA, int layerB, bool ignore) {
    // The check stops at the first bad number, so two bad layers give one warning.
    if (!validLayer(layerA, "ignoreLayerCollision") || !validLayer(layerB, "ignoreLayerCollision")) return;
    impl_->ignoreLayerCollision(layerA, layerB, ignore);
}

bool PhysicsWorld::getIgnoreLayerCollision(int layerA, int layerB) const {
    if (!validLayer(layerA, "getIgnoreLayerCollision") || !validLayer(layerB, "getIgnoreLayerCollision")) return false;
    // The implementation answers whether the pair collides, hence the negation. A bad layer
    // returned false above, the same answer as a pair that still collides.
    return !impl_->layersCollide(layerA, layerB);
}

bool PhysicsWorld::queriesHitTriggers() const { return impl_->queriesHitTriggers; }

void PhysicsWorld::setQueriesHitTriggers(bool hit) { impl_->queriesHitTriggers = hit; }

std::optional<RaycastHit> PhysicsWorld::raycast(const glm::vec3& origin, const glm::vec3& direction,
                                                float maxDistance, uint32_t layerMask, QueryTriggers triggers,
                                                const Rigidbody* ignore) {
    return impl_->raycast(origin, direction, maxDistance, layerMask, triggers, ignore);
}

std::vector<RaycastHit> PhysicsWorld::raycastAll(const glm::vec3& origin, const glm::vec3& direction,
                                                 float maxDistance, uint32_t layerMask, QueryTriggers triggers,
                                                 const Rigidbody* ignore) {
    return impl_->raycastAll(origin, direction, maxDistance, layerMask, triggers, ignore);
}

std::optional<RaycastHit> PhysicsWorld::sphereCast(const glm::vec3& origin, float radius,
                                                   const glm::vec3& direction, float maxDistance,
                                                   uint32_t layerMask, QueryTriggers triggers,
                                                   const Rigidbody* ignore) {
    return impl_->sphereCast(origin, radius, direction, maxDistance, layerMask, triggers, ignore);
}

std::vector<Collider*> PhysicsWorld::overlapSphere(const glm::vec3& center, float radius, uint32_t layerMask,
                                                   QueryTriggers triggers) {
    return impl_->overlapSphere(center, radius, layerMask, triggers);
}

void PhysicsWorld::syncTransforms() { impl_->syncTransforms(); }

}  // namespace engine

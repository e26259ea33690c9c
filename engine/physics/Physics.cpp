/*
 * Forwards static calls to the PhysicsWorld service of the current runtime. The world is looked up
 * on each call and not cached, so the calls follow whichever runtime is current. Only linecast()
 * adds work of its own, turning two end points into a ray with a length. The world's option to
 * skip one body's colliders is not offered here; casts that need it go through world().
 */
#include "engine/physics/Physics.h"

#include "engine/core/Runtime.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

// The service is made on first use, so even a plain getter such as gravity() can be the call that
// creates the world.
PhysicsWorld& Physics::world() { return Runtime::current().service<PhysicsWorld>(); }

std::optional<RaycastHit> Physics::raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                                           uint32_t layerMask, QueryTriggers triggers) {
    return world().raycast(origin, direction, maxDistance, layerMask, triggers);
}

std::vector<RaycastHit> Physics::raycastAll(const glm::vec3& origin, const glm::vec3& direction,
                                            float maxDistance, uint32_t layerMask, QueryTriggers triggers) {
    return world().raycastAll(origin, direction, maxDistance, layerMask, triggers);
}

std::optional<RaycastHit> Physics::linecast(const glm::vec3& from, const glm::vec3& to, uint32_t layerMask,
                                            QueryTriggers triggers) {
    const glm::vec3 d = to - from;
    const float length = glm::length(d);
    // Equal end points give no direction to cast along, so the answer is no hit, even inside a
    // collider.
    if (length <= 0.0f) return std::nullopt;
    // From (0, 0, 0) to (0, 0, 4) this passes direction (0, 0, 4) and distance 4; d is not
    // normalized here.
    return world().raycast(from, d, length, layerMask, triggers);
}

std::optional<RaycastHit> Physics::sphereCast(const glm::vec3& origin, float radius, const glm::vec3& direction,
                                              float maxDistance, uint32_t layerMask, QueryTriggers triggers) {
    return world().sphereCast(origin, radius, direction, maxDistance, layerMask, triggers);
}

std::vector<Collider*> Physics::overlapSphere(const glm::vec3& center, float radius, uint32_t layerMask,
                                              QueryTriggers triggers) {
    return world().overlapSphere(center, radius, layerMask, triggers);
}

void Physics::ignoreLayerCollision(int layerA, int layerB, bool ignore) {
    world().ignoreLayerCollision(layerA, layerB, ignore);
}

bool Physics::getIgnoreLayerCollision(int layerA, int layerB) { return world().getIgnoreLayerCollision(layerA, layerB); }

glm::vec3 Physics::gravity() { return world().gravity(); }

void Physics::setGravity(const glm::vec3& g) { world().setGravity(g); }

bool Physics::queriesHitTriggers() { return world().queriesHitTriggers(); }

void Physics::setQueriesHitTriggers(bool hit) { world().setQueriesHitTriggers(hit); }

void Physics::syncTransforms() { world().syncTransforms(); }

}  // namespace engine

#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/HookHandle.h"
#include "engine/physics/QueryTriggers.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

class Collider;
class Rigidbody;
namespace detail {
class WorldImpl;
struct PhysicsAccess;
}  // namespace detail

// The simulated world of one run, a runtime service (`Runtime::current().service<
// PhysicsWorld>()`). Made on first use, it joins the runtime's physics steps: each step
// advances the simulation by exactly the step's length, then sends the contact and
// trigger callbacks that step produced. The same scene stepped the same way moves the
// same way.
//
// Queries see colliders added or changed since the last step, and transforms and layers
// as of the last step (call syncTransforms() first to see what code moved since).
class PhysicsWorld {
public:
    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // One physics step of `seconds` game time; the runtime calls it.
    void step(float seconds);
    uint64_t stepCount() const;

    glm::vec3 gravity() const;
    void setGravity(const glm::vec3& g);

    // The layer collision matrix: every pair of layers collides until told otherwise.
    // Numbers outside 0..31 are reported and ignored.
    void ignoreLayerCollision(int layerA, int layerB, bool ignore = true);
    bool getIgnoreLayerCollision(int layerA, int layerB) const;

    bool queriesHitTriggers() const;
    void setQueriesHitTriggers(bool hit);

    // The first collider along a ray of `maxDistance` (infinite allowed) whose layer is in
    // `layerMask`; colliders the ray starts inside are not hit, nor are triangles seen
    // from behind. `ignore` skips one body's colliders, as a character looking past itself.
    std::optional<RaycastHit> raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                                      uint32_t layerMask, QueryTriggers triggers, const Rigidbody* ignore = nullptr);
    // Every collider along the ray, nearest first.
    std::vector<RaycastHit> raycastAll(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                                       uint32_t layerMask, QueryTriggers triggers, const Rigidbody* ignore = nullptr);
    // The first collider a sphere of `radius` meets travelling along the ray; colliders
    // it overlaps at the start are not reported.
    std::optional<RaycastHit> sphereCast(const glm::vec3& origin, float radius, const glm::vec3& direction,
                                         float maxDistance, uint32_t layerMask, QueryTriggers triggers,
                                         const Rigidbody* ignore = nullptr);
    // Every collider touching or inside the sphere, oldest first.
    std::vector<Collider*> overlapSphere(const glm::vec3& center, float radius, uint32_t layerMask,
                                         QueryTriggers triggers);

    // Applies transforms moved by code now rather than at the next step.
    void syncTransforms();

private:
    friend class Collider;
    friend class Rigidbody;
    friend struct detail::PhysicsAccess;
    std::unique_ptr<detail::WorldImpl> impl_;
    // Last, so it is let go first: the hook stops before anything it calls is gone.
    HookHandle stepHook_;
};

}  // namespace engine

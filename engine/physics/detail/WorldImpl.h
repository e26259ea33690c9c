#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "engine/core/Ref.h"
#include "engine/physics/Collision.h"
#include "engine/physics/QueryTriggers.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/detail/ColliderRec.h"
#include "engine/physics/detail/RigidRec.h"

namespace engine {
class Collider;
class Component;
class GameObject;
class Rigidbody;
}  // namespace engine

namespace engine::detail {

// Everything behind PhysicsWorld: the Bullet world, the records of registered colliders
// and bodies, the layer matrix and the contact and trigger pairs.
//
// Structure changes (a collider or body joining, leaving or changing shape) are queued
// and built by flush(), which runs before every step, query and body access. Leaving is
// handled at once, as the departing component may be freed before the next flush.
class WorldImpl {
public:
    WorldImpl();
    ~WorldImpl();
    WorldImpl(const WorldImpl&) = delete;
    WorldImpl& operator=(const WorldImpl&) = delete;

    // --- membership (WorldImpl.cpp)
    void addCollider(Collider& c);
    // `notify` false drops the collider without exit callbacks (it is being freed).
    void removeCollider(Collider& c, bool notify = true);
    void colliderChanged(Collider& c);   // geometry or trigger flag
    void materialChanged(Collider& c);   // friction, bounciness
    void addRigidbody(Rigidbody& rb);
    void removeRigidbody(Rigidbody& rb);
    void rigidbodyChanged(Rigidbody& rb);  // mass, kinematic switch, centre of mass
    void rigidbodyTuned(Rigidbody& rb);    // gravity use, constraints: applied at once
    void flush();
    // flush, then carry transforms moved by code over to their bodies and colliders.
    void syncTransforms();
    void step(float dt);
    uint64_t stepCount() const { return steps_; }

    // Places a built body. `keepVelocity` false puts it at rest; `travel` lets a
    // kinematic body cover the distance over the next step instead of jumping.
    void placeBody(RigidRec& rr, const Pose& objectPose, bool keepVelocity, bool travel);

    glm::vec3 gravity() const { return gravity_; }
    void setGravity(const glm::vec3& g);
    void ignoreLayerCollision(int a, int b, bool ignore);
    bool layersCollide(int a, int b) const;
    uint32_t collisionRow(int layer) const { return matrix_[static_cast<size_t>(layer)]; }
    bool queriesHitTriggers = true;

    // --- queries (WorldQueries.cpp)
    std::optional<RaycastHit> raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                                      uint32_t mask, QueryTriggers triggers, const Rigidbody* ignore);
    std::vector<RaycastHit> raycastAll(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                                       uint32_t mask, QueryTriggers triggers, const Rigidbody* ignore);
    std::optional<RaycastHit> sphereCast(const glm::vec3& origin, float radius, const glm::vec3& direction,
                                         float maxDistance, uint32_t mask, QueryTriggers triggers,
                                         const Rigidbody* ignore);
    std::vector<Collider*> overlapSphere(const glm::vec3& center, float radius, uint32_t mask,
                                         QueryTriggers triggers);

    // --- Bullet access for the engine's own modules
    btDiscreteDynamicsWorld& dynamics() { return *world_; }
    // The collider behind a Bullet object; `childIndex` picks the part of a compound.
    static ColliderRec* resolve(const btCollisionObject* object, int childIndex);
    static const ObjectLink* linkOf(const btCollisionObject* object);
    // Marks the Bullet objects this world made (their user index), so objects other
    // modules add are never mistaken for ours.
    static constexpr int kLinkTag = 0x47547068;

private:
    struct PairKey {
        uint64_t a, b;  // collider ids, a < b
        auto operator<=>(const PairKey&) const = default;
    };
    struct PairState {
        Ref<Collider> a, b;
        bool trigger = false;
        bool dispatched = false;  // its enter has been sent (or skipped)
        bool heardA = false;      // a's side heard the enter, so it hears the exit
        bool heardB = false;
    };

    // structure (WorldImpl.cpp)
    // The body a collider moves with, from the map of objects carrying bodies.
    RigidRec* rigidFor(const Collider& c) const;
    void mapBodies();
    void attach(ColliderRec& rec);
    void detach(ColliderRec& rec);
    void buildStandalone(ColliderRec& rec);
    void rebuildCompound(RigidRec& rr);
    void configureBody(RigidRec& rr);
    void addToWorld(btRigidBody& body, int group, int mask, bool keepAwake);
    void removeFromWorld(btRigidBody& body);
    // Whatever touches it wakes, or a sleeping body would hang where it no longer rests.
    void wakeTouching(const btCollisionObject& object);
    void refilterAll();
    std::pair<int, int> filterOf(const ColliderRec& rec) const;
    std::pair<int, int> filterOf(const RigidRec& rr) const;
    void sortRigids();
    void syncBody(RigidRec& rr);
    void syncCollider(ColliderRec& rec);
    void placeStandalone(ColliderRec& rec, const Pose& objectPose);
    void applyTuning(RigidRec& rr);
    void applyMaterial(RigidRec& rr);
    void refilter(RigidRec& rr);
    void refilter(ColliderRec& rec);
    void clampSpin();
    std::vector<PairState> takePairs(uint64_t colliderId);
    void applyDrag(float dt);
    void writeBack();

    // contacts and triggers (WorldContacts.cpp)
    void collectAndDispatch();
    void sendEnter(const PairKey& key, const std::vector<ContactPoint>& contactsForA, const glm::vec3& relativeForA);
    void sendExit(const PairState& pair);
    static std::vector<Ref<Component>> recipients(Collider& c);
    static Collision describe(Collider& other, std::vector<ContactPoint> contacts);
    static glm::vec3 velocityNow(const Collider& c);

    std::unique_ptr<btDefaultCollisionConfiguration> config_;
    std::unique_ptr<btCollisionDispatcher> dispatcher_;
    std::unique_ptr<btDbvtBroadphase> broadphase_;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
    std::unique_ptr<btDiscreteDynamicsWorld> world_;
    std::unique_ptr<btOverlapFilterCallback> filter_;

    std::vector<std::unique_ptr<ColliderRec>> colliders_;  // in order of joining
    std::vector<std::unique_ptr<RigidRec>> rigids_;        // in order of joining
    std::vector<RigidRec*> byDepth_;                       // parents before children
    std::map<PairKey, PairState> pairs_;
    std::unordered_map<const GameObject*, RigidRec*> bodyAt_;  // made by flush from rigids_
    std::vector<PairKey> stillTouching_;  // this step's contacts of known pairs; kept to reuse its memory
    std::optional<PairKey> entering_;     // the pair whose enter is being sent
    std::vector<PairState> heldExits_;    // its exits raised meanwhile
    std::array<uint32_t, 32> matrix_;
    glm::vec3 gravity_{0.0f, -9.81f, 0.0f};
    uint64_t steps_ = 0;
    bool structureDirty_ = false;
    bool filtersDirty_ = false;
    bool depthDirty_ = false;
};

}  // namespace engine::detail

/*
 * Offers casts, overlap tests and world settings as static functions, so callers need not hold a
 * PhysicsWorld. The class keeps no state: gravity, the layer matrix and the trigger setting live
 * in the world, and a change made here is seen by all who use that world.
 */
#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/physics/QueryTriggers.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

// Forward declarations are enough for the signatures below; code that uses the returned world or
// colliders must include their headers.
class Collider;
class PhysicsWorld;

// Static access to the running game's physics world, for code written against the
// engine's static physics facility. See PhysicsWorld for what each query does.
class Physics {
public:
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();
    // Masks hold one bit per layer, 0 to 31: layers 0 and 3 together are (1u << 0) | (1u << 3),
    // which is 9.
    static constexpr uint32_t kAllLayers = 0xFFFFFFFFu;
    // Everything except the "Ignore Raycast" layer (2).
    static constexpr uint32_t kDefaultRaycastLayers = ~(1u << 2);

    // The reference belongs to the current runtime, so do not keep it beyond that run.
    static PhysicsWorld& world();

    static std::optional<RaycastHit> raycast(const glm::vec3& origin, const glm::vec3& direction,
                                             float maxDistance = kInfinity,
                                             uint32_t layerMask = kDefaultRaycastLayers,
                                             QueryTriggers triggers = QueryTriggers::UseGlobal);
    static std::vector<RaycastHit> raycastAll(const glm::vec3& origin, const glm::vec3& direction,
                                              float maxDistance = kInfinity,
                                              uint32_t layerMask = kDefaultRaycastLayers,
                                              QueryTriggers triggers = QueryTriggers::UseGlobal);
    // The first collider on the segment from `from` to `to`.
    static std::optional<RaycastHit> linecast(const glm::vec3& from, const glm::vec3& to,
                                              uint32_t layerMask = kDefaultRaycastLayers,
                                              QueryTriggers triggers = QueryTriggers::UseGlobal);
    static std::optional<RaycastHit> sphereCast(const glm::vec3& origin, float radius, const glm::vec3& direction,
                                                float maxDistance = kInfinity,
                                                uint32_t layerMask = kDefaultRaycastLayers,
                                                QueryTriggers triggers = QueryTriggers::UseGlobal);
    // Unlike the casts, this includes layer 2 by default; pass kDefaultRaycastLayers to leave it
    // out.
    static std::vector<Collider*> overlapSphere(const glm::vec3& center, float radius,
                                                uint32_t layerMask = kAllLayers,
                                                QueryTriggers triggers = QueryTriggers::UseGlobal);

    static void ignoreLayerCollision(int layerA, int layerB, bool ignore = true);
    // Also false for a layer outside 0..31, after a warning.
    static bool getIgnoreLayerCollision(int layerA, int layerB);
    static glm::vec3 gravity();
    static void setGravity(const glm::vec3& g);
    static bool queriesHitTriggers();
    // Matters only to queries made with UseGlobal; Ignore and Collide state their own choice.
    static void setQueriesHitTriggers(bool hit);
    static void syncTransforms();
};

}  // namespace engine

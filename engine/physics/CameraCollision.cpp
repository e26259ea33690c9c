#include "engine/physics/CameraCollision.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

namespace {
// Kept between the camera and what stopped it, so rounding never lets them touch.
constexpr float kSkinWidth = 0.02f;
// Below this a sphere sweep is no better than a ray.
constexpr float kThinnest = 0.04f;
}  // namespace

uint32_t CameraCollision::layerMask() const {
    if (solidLayers.empty()) return Physics::kDefaultRaycastLayers;
    std::vector<std::string> unknown;
    const uint32_t mask = Layers::mask(solidLayers, &unknown);
    if (!unknown.empty() && !warned_) {
        warned_ = true;
        log::warn("camera collision: there is no layer named '{}'", unknown.front());
    }
    return mask;
}

bool CameraCollision::overlapsSolid(const glm::vec3& at, float r, uint32_t mask, const Rigidbody* ignore) const {
    const auto touching = Physics::world().overlapSphere(at, r, mask, QueryTriggers::Ignore);
    return std::any_of(touching.begin(), touching.end(),
                       [ignore](const Collider* c) { return !ignore || c->attachedRigidbody() != ignore; });
}

float CameraCollision::clearDistance(const glm::vec3& pivot, const glm::vec3& desired, const Rigidbody* ignore) const {
    const glm::vec3 offset = desired - pivot;
    const float length = glm::length(offset);
    if (!(length > 1e-4f)) return 0.0f;
    const glm::vec3 dir = offset / length;
    const uint32_t mask = layerMask();
    // A sphere that already touches something where it starts would sweep straight
    // through it unseen, so a pivot near a wall sweeps a thinner one.
    float r = radius;
    while (r >= kThinnest && overlapsSolid(pivot, r, mask, ignore)) r *= 0.5f;
    PhysicsWorld& world = Physics::world();
    const auto hit = r >= kThinnest ? world.sphereCast(pivot, r, dir, length, mask, QueryTriggers::Ignore, ignore)
                                    : world.raycast(pivot, dir, length, mask, QueryTriggers::Ignore, ignore);
    if (!hit) return length;
    return std::clamp(hit->distance - kSkinWidth, 0.0f, length);
}

glm::vec3 CameraCollision::resolve(const glm::vec3& pivot, const glm::vec3& desired, float dt,
                                   const Rigidbody* ignore) {
    const glm::vec3 offset = desired - pivot;
    const float wanted = glm::length(offset);
    if (!enabled || !(wanted > 1e-4f)) {
        distance_ = wanted;
        short_ = 0.0f;
        return desired;
    }
    const float clear = clearDistance(pivot, desired, ignore);
    float d = clear;
    // Easing out only while coming back from a pull-in: a free camera keeps to the rig.
    if (distance_ >= 0.0f && clear > distance_ && short_ > kFree && returnRate > 0.0f) {
        d = clear - (clear - distance_) * std::exp(-returnRate * std::max(0.0f, dt));
    }
    distance_ = d;
    short_ = wanted - d;
    const glm::vec3 at = pivot + offset * (d / wanted);
    return lift > 0.0f && short_ > kFree ? raised(at, lift * short_ / wanted, ignore) : at;
}

glm::vec3 CameraCollision::raised(const glm::vec3& at, float rise, const Rigidbody* ignore) const {
    const glm::vec3 up(0.0f, 1.0f, 0.0f);
    const uint32_t mask = layerMask();
    PhysicsWorld& world = Physics::world();
    // Pressed against a wall already, the sphere would sweep up through it unseen.
    const bool touching = overlapsSolid(at, radius, mask, ignore);
    const auto hit = touching ? world.raycast(at, up, rise + radius, mask, QueryTriggers::Ignore, ignore)
                              : world.sphereCast(at, radius, up, rise, mask, QueryTriggers::Ignore, ignore);
    if (!hit) return at + up * rise;
    const float room = hit->distance - (touching ? radius : 0.0f) - kSkinWidth;
    return at + up * std::clamp(room, 0.0f, rise);
}

void CameraCollision::reflect(RecordBuilder<CameraCollision>& r) {
    r.field("enabled", &CameraCollision::enabled)
        .field("radius", &CameraCollision::radius)
        .field("returnRate", &CameraCollision::returnRate)
        .field("lift", &CameraCollision::lift)
        .field("solidLayers", &CameraCollision::solidLayers);
}

}  // namespace engine

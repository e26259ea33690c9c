#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/TypeDesc.h"

namespace engine {

class Rigidbody;

// Keeps a follow camera out of walls. Each frame the camera rig says where it would like
// the camera (`desired`) and what it follows (`pivot`: a point inside the followed body,
// or just above it, known to be in the open). A sphere of `radius` swept from the pivot
// towards the wanted place stops at the first solid collider (triggers are passed
// through) on `solidLayers`, and the camera stands there instead, so neither the camera
// nor its near plane is ever inside a wall, a roof or the ground.
//
// It moves in at once, and eases back out at `returnRate` once the way is clear again,
// so a post sliding past does not make the view jump in and out. While nothing is in
// the way it follows the rig's own distance exactly. The followed body's own colliders
// (`ignore`) are looked through.
//
// A pivot inside a solid sees nothing in the way from there (the camera stays where the
// rig wants it rather than collapsing onto the pivot). A pivot closer to a wall than
// `radius` sweeps a thinner sphere, down to a ray.
//
// A record: a rig holds one as a field, and the scene sets its values.
class CameraCollision {
public:
    bool enabled = true;
    float radius = 0.3f;      // metres; at least the camera's near-plane corner distance
    float returnRate = 3.0f;  // 1/s; 0 or less jumps straight back out
    // How far the camera rises, at most, as it is pulled in towards the pivot: pulled in
    // behind a character it looks over the head instead of into the back of it. The rise
    // grows with the share of the distance lost and stops short of a ceiling.
    float lift = 0.0f;
    // Layer names the camera keeps out of; empty means every layer but "Ignore Raycast".
    std::vector<std::string> solidLayers;

    // Where the camera stands this frame, on the segment from `pivot` to `desired`.
    glm::vec3 resolve(const glm::vec3& pivot, const glm::vec3& desired, float dt, const Rigidbody* ignore = nullptr);
    // How far the sphere gets from `pivot` towards `desired` before it meets a solid, at
    // most the whole way. No easing and no state.
    float clearDistance(const glm::vec3& pivot, const glm::vec3& desired, const Rigidbody* ignore = nullptr) const;
    // Forgets the easing, for a cut: the next frame stands wherever is clear at once.
    void reset() { distance_ = -1.0f; }

    // The camera's distance from the pivot last frame, and how much shorter that was than
    // the rig wanted.
    float distance() const { return distance_; }
    float pulledIn() const { return short_; }
    bool isPulledIn() const { return short_ > kFree; }

    uint32_t layerMask() const;

    static void reflect(RecordBuilder<CameraCollision>& r);

private:
    static constexpr float kFree = 1e-3f;  // metres short of the wish that still count as free
    bool overlapsSolid(const glm::vec3& at, float r, uint32_t mask, const Rigidbody* ignore) const;
    // The place `rise` above `at`, or as high as the sphere gets before a ceiling.
    glm::vec3 raised(const glm::vec3& at, float rise, const Rigidbody* ignore) const;

    float distance_ = -1.0f;  // negative until the first frame after a cut
    float short_ = 0.0f;
    mutable bool warned_ = false;
};

}  // namespace engine

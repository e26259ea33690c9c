#pragma once

#include <cstdint>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Registry.h"
#include "engine/world/nav/NavMesh.h"
#include "engine/world/nav/NavPath.h"

namespace engine {

// Walks its object over the run's navigation mesh to a destination, every frame on
// game time (a time scale of 0 holds it). Speed ramps with `acceleration` and brakes
// to stop `stoppingDistance` short of the end; the object turns toward its heading at
// `angularSpeed`.
//
// The destination is kept until reached or reset: when the mesh is rebuilt or the
// area mask changes the agent plans again from where it stands, so a pedestrian whose
// mask is cleared stands still and walks on once the mask admits floor again.
class NavMeshAgent : public Component {
public:
    float speed = 3.5f;            // m/s
    float angularSpeed = 120.0f;   // degrees/s; 0 never turns
    float acceleration = 8.0f;     // m/s²; 0 or less reaches full speed at once
    float stoppingDistance = 0.0f; // m short of the destination where it stops
    int32_t areaMask = NavMesh::kAllAreas;
    bool updateRotation = true;

    // Plans a path from where the agent stands to the mesh point nearest `target`.
    // False when no path can be planned now (off the mesh, no area admitted, no mesh
    // yet); the destination is still kept and planned again when those change.
    bool setDestination(const glm::vec3& target);
    void resetPath();
    // For scene wiring and scripts: walk to where that object stands.
    void setDestinationObject(GameObject* target);
    // Moves the agent to the mesh point nearest `position` and drops its path; false
    // (and nothing moves) when no floor is within a couple of metres.
    bool warp(const glm::vec3& position);

    bool isStopped() const { return stopped_; }
    void setIsStopped(bool stopped);
    bool hasPath() const { return !path_.corners.empty(); }
    NavPath::Status pathStatus() const { return path_.status; }
    const std::vector<glm::vec3>& corners() const { return path_.corners; }
    glm::vec3 destination() const { return destination_; }
    // Metres left along the path; 0 without a path.
    float remainingDistance() const;
    glm::vec3 velocity() const { return velocity_; }
    bool isOnNavMesh() const;

    void update() override;

    static void reflect(TypeBuilder<NavMeshAgent>& b);

private:
    bool plan();
    void arrive();
    void turnToward(const glm::vec3& direction, float dt);

    NavPath path_;
    size_t nextCorner_ = 1;
    glm::vec3 destination_{0.0f};
    glm::vec3 velocity_{0.0f};
    float currentSpeed_ = 0.0f;
    bool wantsPath_ = false;
    bool stopped_ = false;
    uint64_t plannedGeneration_ = 0;
    int32_t plannedMask_ = 0;
};

}  // namespace engine

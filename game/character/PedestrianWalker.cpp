/*
 * Alternates a pedestrian between walking and pausing, with walking_ marking a walk under way and
 * waitLeft_ counting down the pause. A walk ends when the agent has no path left, and
 * pickDestination starts the next one. It searches with the agent's own area mask, so a mask set
 * by stopPedestrian applies here too.
 */
#include "game/character/PedestrianWalker.h"

#include <optional>

#include <glm/vec3.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/media/Animator.h"
#include "engine/world/nav/NavMesh.h"
#include "engine/world/nav/NavMeshAgent.h"

namespace game {

void PedestrianWalker::update() {
    auto* agent = gameObject()->getComponent<engine::NavMeshAgent>();
    if (!agent) return;
    // A stopped agent that still has a path is shown standing, but its walk is not over and
    // resumes without a new destination.
    const bool moving = walking_ && agent->hasPath() && !agent->isStopped();
    auto* animator = gameObject()->getComponentInChildren<engine::Animator>();
    if (animator) animator->setBool("IsWalking", moving);
    if (walking_ && agent->hasPath()) return;
    if (walking_) {
        walking_ = false;
        waitLeft_ = pause;
    }
    // waitLeft_ starts at zero, so a new pedestrian looks for a destination in its first update.
    waitLeft_ -= engine::Time::deltaTime();
    if (waitLeft_ <= 0.0f) pickDestination();
}

void PedestrianWalker::pickDestination() {
    auto* agent = gameObject()->getComponent<engine::NavMeshAgent>();
    const glm::vec3 here = transform().position();
    // Each axis is drawn separately, so the aim lies in a square: with a range of 40 a corner is
    // about 57 away.
    const glm::vec3 aim = here + glm::vec3(engine::random().range(-range, range), 0.0f, engine::random().range(-range, range));
    const std::optional<glm::vec3> spot = engine::NavMesh::current().samplePosition(aim, range, agent->areaMask);
    // No spot this time: try again after a pause rather than every frame.
    waitLeft_ = pause;
    if (!spot) return;
    // If the agent refuses the destination, walking_ stays false and the pause set above runs
    // before the next try.
    walking_ = agent->setDestination(*spot);
}

void PedestrianWalker::reflect(engine::TypeBuilder<PedestrianWalker>& b) {
    b.field("range", &PedestrianWalker::range).field("pause", &PedestrianWalker::pause);
}

}  // namespace game

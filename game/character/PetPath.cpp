/*
 * Moves a pet in fixed steps towards the waypoint at next_, which wraps round after the last.
 * Waypoint heights are ignored: the pet keeps its own y.
 */
#include "game/character/PetPath.h"

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace game {

void PetPath::fixedUpdate() {
    if (paused_ || waypoints.empty()) return;
    // The list is public and may have become shorter since the last step, so the index is checked
    // before use.
    if (next_ >= waypoints.size()) next_ = 0;
    engine::GameObject* target = waypoints[next_].get();
    if (!target) {
        // An empty waypoint is passed over at the cost of one step.
        next_ = (next_ + 1) % waypoints.size();
        return;
    }
    engine::Transform& self = transform();
    glm::vec3 to = target->transform().position();
    to.y = self.position().y;
    const glm::vec3 d = to - self.position();
    const float len = glm::length(d);
    const float step = speed * engine::Time::fixedDeltaTime();
    // At a speed of 1.2 and a fixed step of 0.02 the pet covers 0.024; within that distance it
    // lands on the point instead of overshooting. This also catches a length of zero before the
    // division below.
    if (len <= step) {
        self.setPosition(to);
        next_ = (next_ + 1) % waypoints.size();
        return;
    }
    self.lookAt(to);
    self.setPosition(self.position() + d / len * step);
    if (animator) animator->setBool("IsWalking", true);
}

void PetPath::reflect(engine::TypeBuilder<PetPath>& b) {
    b.field("waypoints", &PetPath::waypoints)
        .field("speed", &PetPath::speed)
        .field("animator", &PetPath::animator)
        .readOnly("paused", &PetPath::isPaused)
        .op("Pause", &PetPath::Pause)
        .op("Play", &PetPath::Play);
}

}  // namespace game

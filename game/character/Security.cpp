/*
 * Opens and closes a house gate by switching one animator boolean as player-tagged objects enter
 * or leave the trigger zone. Both handlers filter by tag and go through setDoor; doorOpen reads
 * the same boolean back, so no separate door state is kept here.
 */
#include "game/character/Security.h"

#include "engine/core/GameObject.h"
#include "engine/media/Animator.h"
#include "engine/physics/Collider.h"

namespace game {

bool Security::isPlayerKind(const engine::GameObject& o) {
    return o.compareTag("PlayerVehicle") || o.compareTag("Player") || o.compareTag("MotorCycle") ||
           o.compareTag("HoverdBoard");
}

// An animator on the object itself wins over one on a child. With neither, setDoor does nothing
// and doorOpen reports false.
engine::Animator* Security::gateAnimator() const {
    auto* animator = gameObject()->getComponent<engine::Animator>();
    return animator ? animator : gameObject()->getComponentInChildren<engine::Animator>();
}

bool Security::doorOpen() const {
    const engine::Animator* animator = gateAnimator();
    return animator && animator->getBool("PlayerHouseDoor");
}

void Security::setDoor(bool open) {
    if (engine::Animator* animator = gateAnimator()) animator->setBool("PlayerHouseDoor", open);
}

void Security::onTriggerEnter(engine::Collider& other) {
    if (other.gameObject() && isPlayerKind(*other.gameObject())) setDoor(true);
}

void Security::onTriggerExit(engine::Collider& other) {
    if (other.gameObject() && isPlayerKind(*other.gameObject())) setDoor(false);
}

}  // namespace game

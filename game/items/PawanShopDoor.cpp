/*
 * Passes the player's entering and leaving of the trigger zone to one helper, which sets the
 * animator's "door" flag to true or false.
 */
#include "game/items/PawanShopDoor.h"

#include "engine/core/GameObject.h"
#include "engine/media/Animator.h"
#include "engine/physics/Collider.h"

namespace game {

void PawanShopDoor::setDoor(const engine::Collider& other, bool open) const {
    // Other colliders are ignored, so they can neither open the door nor close it on the player.
    if (!other.gameObject()->compareTag("Player")) return;
    if (auto* anim = getComponent<engine::Animator>()) anim->setBool("door", open);
}

void PawanShopDoor::onTriggerEnter(engine::Collider& other) { setDoor(other, true); }

void PawanShopDoor::onTriggerExit(engine::Collider& other) { setDoor(other, false); }

void PawanShopDoor::reflect(engine::TypeBuilder<PawanShopDoor>&) {}

}  // namespace game

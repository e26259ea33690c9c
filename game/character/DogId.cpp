/*
 * Switches a pet between standing and strolling as colliders enter and leave its zone, keeping the
 * walking animation and the PetPath in step.
 */
#include "game/character/DogId.h"

#include "engine/core/GameObject.h"
#include "engine/media/Animator.h"
#include "game/character/PetPath.h"
#include "game/services/InstanceSlot.h"

namespace game {

DogId* DogId::instance() { return InstanceSlot<DogId>::get(); }

void DogId::start() { InstanceSlot<DogId>::current().instance.reset(this); }

void DogId::stroll(bool walking) {
    engine::GameObject* self = gameObject();
    auto* animator = self->getComponent<engine::Animator>();
    // The animator on the pet's own object is preferred; its children are searched only if there
    // is none.
    if (!animator) animator = self->getComponentInChildren<engine::Animator>();
    if (animator) animator->setBool("IsWalking", walking);
    // Animator and path are handled independently, so a pet with only one of them still responds.
    if (auto* path = self->getComponent<PetPath>()) walking ? path->Play() : path->Pause();
}

void DogId::onTriggerEnter(engine::Collider&) { stroll(false); }

void DogId::onTriggerExit(engine::Collider&) { stroll(true); }

void DogId::reflect(engine::TypeBuilder<DogId>& b) { b.field("ID", &DogId::ID); }

}  // namespace game

/*
 * Drives the weights of animator layers 1 and 2 as a pair, so that activating one switches the
 * other off. start publishes the component, finds the animator and zeroes both layers; the two
 * activate methods then go through the shared weights helper.
 */
#include "game/character/AvatarMaskSwitcher.h"

#include "engine/core/Log.h"
#include "engine/media/Animator.h"
#include "game/services/InstanceSlot.h"

namespace game {

AvatarMaskSwitcher* AvatarMaskSwitcher::instance() { return InstanceSlot<AvatarMaskSwitcher>::get(); }

void AvatarMaskSwitcher::start() {
    InstanceSlot<AvatarMaskSwitcher>::current().instance.reset(this);
    if (!animator) animator.reset(getComponent<engine::Animator>());
    weights(0.0f, 0.0f);
}

void AvatarMaskSwitcher::onDestroy() {
    auto& slot = InstanceSlot<AvatarMaskSwitcher>::current();
    // Leaves the slot alone if another component has published itself since.
    if (slot.instance.get() == this) slot.instance.reset();
}

// Both weights are written on each call, so no earlier blend is left behind. Other layers keep
// their weights, and without an animator the call does nothing.
void AvatarMaskSwitcher::weights(float layer1, float layer2) const {
    if (!animator) return;
    animator->setLayerWeight(1, layer1);
    animator->setLayerWeight(2, layer2);
}

void AvatarMaskSwitcher::ActivateLayer1() {
    weights(1.0f, 0.0f);
    engine::log::info("Layer 1 activated.");
}

void AvatarMaskSwitcher::ActivateLayer2() {
    weights(0.0f, 1.0f);
    engine::log::info("Layer 2 activated.");
}

void AvatarMaskSwitcher::reflect(engine::TypeBuilder<AvatarMaskSwitcher>& b) {
    b.field("animator", &AvatarMaskSwitcher::animator)
        .op("ActivateLayer1", &AvatarMaskSwitcher::ActivateLayer1)
        .op("ActivateLayer2", &AvatarMaskSwitcher::ActivateLayer2);
}

}  // namespace game

/*
 * Swaps the controller on one animator and publishes the component for callers elsewhere. awake
 * fills the shared slot and finds an animator if none was set, so it has to run before the switch
 * methods can be reached or take effect that way.
 */
#include "game/character/AnimatorControllerSwitcher.h"

#include "engine/core/Log.h"
#include "engine/media/Animator.h"
#include "game/services/InstanceSlot.h"

namespace game {

AnimatorControllerSwitcher* AnimatorControllerSwitcher::instance() {
    return InstanceSlot<AnimatorControllerSwitcher>::get();
}

void AnimatorControllerSwitcher::awake() {
    InstanceSlot<AnimatorControllerSwitcher>::current().instance.reset(this);
    // An animator assigned beforehand is kept. If the object has none either, the reference stays
    // empty.
    if (!animator) animator.reset(getComponent<engine::Animator>());
}

void AnimatorControllerSwitcher::onDestroy() {
    auto& slot = InstanceSlot<AnimatorControllerSwitcher>::current();
    // A newer component may have taken the slot, and its entry must survive this one's
    // destruction.
    if (slot.instance.get() == this) slot.instance.reset();
}

void AnimatorControllerSwitcher::SwitchToController1() {
    // Without an animator nothing is swapped, though the log line is still written.
    if (animator) animator->setController(controller1);
    engine::log::info("Switched to Controller 1");
}

void AnimatorControllerSwitcher::SwitchToController2() {
    if (animator) animator->setController(controller2);
    engine::log::info("Switched to Controller 2");
}

// Uses the same controller as the carrying state, so changing controller2 affects both.
void AnimatorControllerSwitcher::SwitchToControllerHeli() { SwitchToController2(); }

void AnimatorControllerSwitcher::reflect(engine::TypeBuilder<AnimatorControllerSwitcher>& b) {
    b.field("animator", &AnimatorControllerSwitcher::animator)
        .field("controller1", &AnimatorControllerSwitcher::controller1)
        .field("controller2", &AnimatorControllerSwitcher::controller2)
        .op("SwitchToController1", &AnimatorControllerSwitcher::SwitchToController1)
        .op("SwitchToController2", &AnimatorControllerSwitcher::SwitchToController2)
        .op("SwitchToControllerHeli", &AnimatorControllerSwitcher::SwitchToControllerHeli);
}

}  // namespace game

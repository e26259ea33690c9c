/*
 * Turns clicks and pointer presses into events, refusing new ones while the button is not usable;
 * clicking and holding keep separate flags and do not affect each other.
 */
#include "engine/ui/Button.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

bool Button::press() {
    if (!isUsable()) return false;
    if (pressing_) {
        log::warn("button '{}' pressed again from its own click handlers; ignored", gameObject()->path());
        return false;
    }
    pressing_ = true;
    onClick.invoke(gameObject());
    pressing_ = false;
    return true;
}

bool Button::pointerDown() {
    if (!isUsable()) return false;
    held_ = true;
    onPointerDown.invoke(gameObject());
    return true;
}

void Button::pointerUp() {
    // Tests only held_, not isUsable(), so a button disabled while held still reports its release.
    if (!held_) return;
    held_ = false;
    onPointerUp.invoke(gameObject());
}

void Button::reflect(TypeBuilder<Button>& b) {
    b.field<bool>("interactable", &Button::interactable).field("keyHint", &Button::keyHint);
}

}  // namespace engine

/*
 * Keeps the switch's state and reports changes to it.
 */
#include "engine/ui/Toggle.h"

namespace engine {

void Toggle::setIsOn(bool on) {
    if (on == on_) return;
    // Stored before the event goes out, so a listener that reads isOn sees the new state.
    on_ = on;
    onValueChanged.invoke(gameObject(), on_);
}

bool Toggle::press() {
    if (!isUsable()) return false;
    setIsOn(!on_);
    return true;
}

void Toggle::reflect(TypeBuilder<Toggle>& b) {
    b.property("isOn", &Toggle::isOn, &Toggle::setIsOnWithoutNotify)
        .field<bool>("interactable", &Toggle::interactable)
        .op("SetIsOn", &Toggle::setIsOn);
}

}  // namespace engine

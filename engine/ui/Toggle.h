#pragma once

#include "engine/core/Registry.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

// An on/off switch. As with Slider, the scene field sets it quietly; setIsOn tells
// onValueChanged when the state actually changed.
class Toggle : public Selectable {
public:
    UiEvent<bool> onValueChanged;

    bool isOn() const { return on_; }
    void setIsOn(bool on);
    void setIsOnWithoutNotify(bool on) { on_ = on; }
    // The player clicks it: flips it, or does nothing and returns false unless usable.
    bool press();

    static void reflect(TypeBuilder<Toggle>& b);

private:
    bool on_ = false;
};

}  // namespace engine

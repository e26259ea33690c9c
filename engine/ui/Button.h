#pragma once

#include <string>

#include "engine/core/Registry.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Button : public Selectable {
public:
    UiEvent<> onClick;
    // For controls held rather than clicked (a pedal): the pointer going down on the
    // usable button, and coming up again wherever it is by then, so a thumb that slides
    // off never leaves the control held.
    UiEvent<> onPointerDown;
    UiEvent<> onPointerUp;
    std::string keyHint;  // the key shown on the button for keyboard play, e.g. "E"

    // A click: runs onClick and returns true when the button is usable (see
    // Selectable::isUsable); otherwise does nothing and returns false. A click that
    // reaches the same button again while its handlers run is refused, so a handler
    // cannot recurse into its own button without end.
    bool press();
    // Returns whether the button took the pointer (it is usable); only then does a
    // later pointerUp() report anything.
    bool pointerDown();
    void pointerUp();

    static void reflect(TypeBuilder<Button>& b);

private:
    bool pressing_ = false;
    bool held_ = false;
};

}  // namespace engine

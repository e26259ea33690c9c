#pragma once

#include <string>

#include "engine/core/Registry.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Button : public Selectable {
public:
    UiEvent<> onClick;
    std::string keyHint;  // the key shown on the button for keyboard play, e.g. "E"

    // A click: runs onClick and returns true when the button is usable (see
    // Selectable::isUsable); otherwise does nothing and returns false. A click that
    // reaches the same button again while its handlers run is refused, so a handler
    // cannot recurse into its own button without end.
    bool press();

    static void reflect(TypeBuilder<Button>& b);

private:
    bool pressing_ = false;
};

}  // namespace engine

#pragma once

#include <string>
#include <string_view>

#include "engine/input/KeyBindings.h"
#include "engine/input/KeyCode.h"

namespace engine {

// A key hint as the content writes it ("E", "Enter", "Esc", "+") names an action by its
// default key; these say what it stands for now (no bindings: every action keeps its
// own key).
struct KeyHint {
    // The key that presses a button showing `hint` now; None for a hint naming no key.
    static KeyCode key(std::string_view hint, const KeyBindings* bindings);
    // What the chip on the button shows: the content's own spelling while the action
    // keeps its key, the label of the key it moved to, or with a pad in use the pad
    // button that stands for it ("" when none does: the chip is not drawn).
    static std::string shown(std::string_view hint, const KeyBindings* bindings, bool gamepad);
    // A key as a player reads it: "E", "Enter", "Esc", "Shift", "+", "F5".
    static std::string_view label(KeyCode key);
};

}  // namespace engine

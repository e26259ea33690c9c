#pragma once

#include <vector>

#include <glm/vec2.hpp>

#include "engine/render/WindowEvent.h"

namespace engine {

class Input;
class KeyBindings;

// Hands the window's events to the Input service: keys and mouse buttons, pointer
// position (turned to the bottom-left origin game code expects), movement, wheel and
// sticks. While the UI is typing into a field, key presses are kept from the game (a
// "W" in a name must not drive the truck); releases always pass, so no key sticks.
class InputFeeder {
public:
    void feed(Input& input, const std::vector<WindowEvent>& events, glm::ivec2 windowSize, bool uiIsTyping) const;
    // A pad button stands for an action: its events become the key the player bound
    // that action to, before the HUD or the game hear them.
    static void bindPadButtons(std::vector<WindowEvent>& events, const KeyBindings& bindings);
    // Lets go of every held key and button (the window lost focus: the releases will
    // never arrive).
    static void releaseEverything(Input& input);
};

}  // namespace engine

#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/KeyBindings.h"
#include "engine/input/KeyCode.h"

namespace game {

// Every key action of the game a player can move to another key: the movement keys and
// each key a HUD button's hint names, with the name the settings show. An action is
// named by its own (default) key, which is what the content's hints say. Escape stays
// the way back out of everything and is not among them.
struct KeyAction {
    std::string_view id;     // the stored key's suffix (keys::keyBinding)
    std::string_view label;  // what the settings call it
    engine::KeyCode key;     // its own key
};

class KeyActions {
public:
    static const std::vector<KeyAction>& all();

    // Declares every action to `bindings` and moves each to the key the player stored
    // for it. A stored key that is not a key, is reserved or stands for another action
    // leaves the action on its own key; moves that free each other's keys all hold.
    static void load(engine::KeyBindings& bindings);

    // Moves action `index` of all() to `key` and stores it, or says why not in the words
    // the settings show ("" when it held).
    static std::string rebind(engine::KeyBindings& bindings, size_t index, engine::KeyCode key);
    // Every action back on its own key; the stored keys are deleted.
    static void resetAll(engine::KeyBindings& bindings);
};

}  // namespace game

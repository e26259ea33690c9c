#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "engine/input/KeyCode.h"

namespace engine {

// Which key the player has moved each action to. An action is named by its default
// key, the one the content was written with (a button's key hint "E", the movement
// keys W/A/S/D): the content never changes, and everything that asks about an action
// asks here for the key that now stands for it. Unmoved actions keep their own key.
//
// The actions that can move are the ones declared (the game lists them); any other key
// stands for itself. The bindings only hold a consistent set: `bind` refuses a key
// another declared action uses, and a key that is reserved (the pointer's buttons, the
// arrow keys, Escape, the window's own F3 and F11), so two actions never share a key.
class KeyBindings {
public:
    enum class Refusal { None, Reserved, Taken };
    struct Result {
        Refusal refusal = Refusal::None;
        KeyCode takenBy = KeyCode::None;  // with Taken: the action that uses the key
    };

    // Declares the actions that can move, each unmoved; reserved keys are left out.
    void declare(const std::vector<KeyCode>& actions);
    bool declared(KeyCode action) const;

    // The key that stands for `action` now.
    KeyCode bound(KeyCode action) const;
    // The declared action `key` stands for now; None when it stands for none.
    KeyCode actionOf(KeyCode key) const;
    // Moves a declared `action` to `key`, unless refused (an undeclared action is
    // Reserved). An action moved back to its own key is unmoved again.
    Result bind(KeyCode action, KeyCode key);
    void reset() { moved_.fill(KeyCode::None); }

    static bool reserved(KeyCode key);

private:
    static constexpr size_t kKeys = static_cast<size_t>(KeyCode::Count);
    std::array<KeyCode, kKeys> moved_{};  // None: the action keeps its own key
    std::array<bool, kKeys> declared_{};
};

}  // namespace engine

/*
 * Keeps the key each action was moved to, in arrays indexed by the action's default key. declare
 * fixes which actions may move, and bind then accepts one move at a time, checking it against the
 * reserved keys and the keys in use now. bound reads the array directly, while actionOf searches
 * it the other way.
 */
#include "engine/input/KeyBindings.h"

#include <vector>

namespace engine {

namespace {
constexpr size_t indexOf(KeyCode key) { return static_cast<size_t>(key); }
}  // namespace

bool KeyBindings::reserved(KeyCode key) {
    switch (key) {
        case KeyCode::None:
        case KeyCode::Count:
        case KeyCode::Mouse0:
        case KeyCode::Mouse1:
        case KeyCode::Mouse2:
        // The arrow keys always move, whatever W/A/S/D became; Escape is the way out of
        // every panel (and the Android back key); F3 and F11 belong to the window.
        case KeyCode::UpArrow:
        case KeyCode::DownArrow:
        case KeyCode::LeftArrow:
        case KeyCode::RightArrow:
        case KeyCode::Escape:
        case KeyCode::F3:
        case KeyCode::F11:
            return true;
        default:
            return false;
    }
}

void KeyBindings::declare(const std::vector<KeyCode>& actions) {
    declared_.fill(false);
    // Old moves must go too, because bound follows a move without checking that its action is
    // still declared.
    reset();
    for (KeyCode a : actions) {
        if (!reserved(a) && indexOf(a) < kKeys) declared_[indexOf(a)] = true;
    }
}

bool KeyBindings::declared(KeyCode action) const { return indexOf(action) < kKeys && declared_[indexOf(action)]; }

KeyCode KeyBindings::bound(KeyCode action) const {
    const size_t i = indexOf(action);
    if (i >= kKeys || moved_[i] == KeyCode::None) return action;
    return moved_[i];
}

KeyCode KeyBindings::actionOf(KeyCode key) const {
    if (indexOf(key) >= kKeys || key == KeyCode::None) return KeyCode::None;
    // Starts at 1 to skip None. Undeclared actions are passed over, so their keys are free to be
    // taken.
    for (size_t a = 1; a < kKeys; ++a) {
        if (declared_[a] && bound(static_cast<KeyCode>(a)) == key) return static_cast<KeyCode>(a);
    }
    return KeyCode::None;
}

KeyBindings::Result KeyBindings::bind(KeyCode action, KeyCode key) {
    const size_t a = indexOf(action);
    if (!declared(action) || reserved(key)) return {Refusal::Reserved, KeyCode::None};
    if (bound(action) == key) return {};
    const KeyCode user = actionOf(key);
    // There is no swap: with E and F declared, moving E to F is refused until F has moved
    // elsewhere.
    if (user != KeyCode::None && user != action) return {Refusal::Taken, user};
    moved_[a] = key == action ? KeyCode::None : key;
    return {};
}

}  // namespace engine

/*
 * Resolves a key hint written in content to the key or text that applies now. The hint is first
 * read as an action, then looked up in the bindings for a keyboard or in the pad button table for
 * a gamepad.
 */
#include "engine/input/KeyHint.h"

#include "engine/input/PadButton.h"

namespace engine {

KeyCode KeyHint::key(std::string_view hint, const KeyBindings* bindings) {
    const auto action = keyFromName(hint);
    if (!action) return KeyCode::None;
    return bindings ? bindings->bound(*action) : *action;
}

std::string KeyHint::shown(std::string_view hint, const KeyBindings* bindings, bool gamepad) {
    const auto action = keyFromName(hint);
    if (!action) return gamepad ? "" : std::string(hint);
    // The pad table is searched by default key, so a moved action keeps its pad button.
    if (gamepad) return std::string(padHint(*action));
    const KeyCode now = bindings ? bindings->bound(*action) : *action;
    // An unmoved "Return" stays "Return" as written, but E moved to LeftShift shows "Shift".
    return now == *action ? std::string(hint) : std::string(label(now));
}

// For display only: keyFromName does not accept "Bksp" or "AltGr", for instance.
std::string_view KeyHint::label(KeyCode key) {
    switch (key) {
        case KeyCode::Return: return "Enter";
        case KeyCode::Escape: return "Esc";
        case KeyCode::Plus: return "+";
        case KeyCode::Minus: return "-";
        case KeyCode::Backspace: return "Bksp";
        case KeyCode::Delete: return "Del";
        case KeyCode::LeftShift: return "Shift";
        case KeyCode::RightShift: return "RShift";
        case KeyCode::LeftControl: return "Ctrl";
        case KeyCode::RightControl: return "RCtrl";
        case KeyCode::LeftAlt: return "Alt";
        case KeyCode::RightAlt: return "AltGr";
        case KeyCode::UpArrow: return "Up";
        case KeyCode::DownArrow: return "Down";
        case KeyCode::LeftArrow: return "Left";
        case KeyCode::RightArrow: return "Right";
        default: return keyName(key);
    }
}

}  // namespace engine

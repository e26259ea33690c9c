#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

// The keys and mouse buttons the game can ask about. Gamepad buttons arrive as the
// keys they stand for (the front end maps them), so a key hint shown on a HUD button
// works the same from a keyboard and a pad.
enum class KeyCode : int32_t {
    None,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    Space, Return, Escape, Backspace, Tab, Delete,
    Minus, Plus,  // the keys that lower and raise a value: "-", and "+" with "=" beside it
    LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt,
    UpArrow, DownArrow, LeftArrow, RightArrow,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Mouse0, Mouse1, Mouse2,
    Count
};

// "A", "1", "Space", "Escape", "LeftAlt", "Mouse2", …: the name a key hint shows.
std::string_view keyName(KeyCode key);
// The key a hint or a setting names, ignoring case; also accepts the usual short forms
// ("Enter", "Esc", "Alt", "Ctrl", "Shift", "Up", …). None for anything else.
std::optional<KeyCode> keyFromName(std::string_view name);

}  // namespace engine

/*
 * Ties each gamepad button to an action and to the text drawn for it, in a single table. It is
 * searched by button for input and by action for hints, and the first matching row wins.
 */
#include "engine/input/PadButton.h"

#include <array>

namespace engine {

namespace {
struct PadButtonEntry {
    PadButton button;
    KeyCode action;
    std::string_view hint;
};

// In the order a hint prefers when two buttons stand for one action (B before Back).
constexpr std::array<PadButtonEntry, size_t(PadButton::Count)> kPadButtons{{
    {PadButton::A, KeyCode::Space, "A"},
    {PadButton::B, KeyCode::Escape, "B"},
    {PadButton::X, KeyCode::E, "X"},
    {PadButton::Y, KeyCode::F, "Y"},
    {PadButton::Back, KeyCode::Escape, "Back"},
    {PadButton::Start, KeyCode::Return, "Start"},
    {PadButton::LeftShoulder, KeyCode::Q, "LB"},
    {PadButton::RightShoulder, KeyCode::R, "RB"},
    {PadButton::DpadUp, KeyCode::UpArrow, "Up"},
    {PadButton::DpadDown, KeyCode::DownArrow, "Down"},
    {PadButton::DpadLeft, KeyCode::LeftArrow, "Left"},
    {PadButton::DpadRight, KeyCode::RightArrow, "Right"},
}};
}  // namespace

KeyCode padAction(PadButton button) {
    for (const auto& e : kPadButtons) {
        if (e.button == button) return e.action;
    }
    // Count has no row, so it ends up here.
    return KeyCode::None;
}

// Expects the default key of the action; a key the player moved it to could match another action's
// row.
std::string_view padHint(KeyCode action) {
    for (const auto& e : kPadButtons) {
        if (e.action == action) return e.hint;
    }
    return "";
}

}  // namespace engine

#pragma once

#include <string>

#include <glm/vec2.hpp>

#include "engine/input/Input.h"
#include "engine/input/KeyCode.h"

namespace engine {

// Something the window heard this frame, in engine terms (no SDL types leave the
// window). Positions are window pixels with the origin at the top-left corner.
struct WindowEvent {
    enum class Type {
        Quit, Resized, Key, Text, MouseMove, MouseButton, Wheel, PadAxis, FocusLost, FocusGained, Hidden, Shown
    };

    Type type = Type::Quit;
    KeyCode key = KeyCode::None;  // Key, MouseButton (Mouse0-2)
    bool down = false;            // Key, MouseButton
    bool repeat = false;          // Key: held long enough to repeat
    bool fromPad = false;         // Key: a gamepad button standing in for the key
    std::string text;             // Text: what was typed, UTF-8
    glm::vec2 position{0.0f};     // MouseMove, MouseButton
    glm::vec2 motion{0.0f};       // MouseMove
    float wheel = 0.0f;           // Wheel: notches, + away from the player
    Input::PadAxis padAxis = Input::PadAxis::LeftX;
    float value = 0.0f;           // PadAxis: -1..1, +Y up
};

}  // namespace engine

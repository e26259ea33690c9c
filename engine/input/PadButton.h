#pragma once

#include <string_view>

#include "engine/input/KeyCode.h"

namespace engine {

// A gamepad's buttons, named as the usual pad prints them. Each stands for an action,
// named by its default key (see KeyBindings): A jumps or confirms, B goes back, X is
// the hand (enter, open, talk), Y picks up, the shoulders are the quick keys Q and R,
// Start confirms, the d-pad moves.
enum class PadButton { A, B, X, Y, Back, Start, LeftShoulder, RightShoulder, DpadUp, DpadDown, DpadLeft, DpadRight, Count };

// The action a pad button stands for.
KeyCode padAction(PadButton button);
// What a key hint shows for `action` while a pad is played: the pad button that stands
// for it ("A", "LB", …), or "" when no button does.
std::string_view padHint(KeyCode action);

}  // namespace engine

#pragma once

#include <cstdint>

#include "engine/input/KeyCode.h"

namespace engine {

// SDL's key codes and game-controller buttons as the game's keys. A pad button
// stands in for the key a keyboard player would press: A jumps and confirms (Space),
// B and Back go back (Escape), X and Y are the action keys E and F, Start confirms
// (Return), the shoulders are Q and R and the d-pad the arrow keys.
KeyCode keyFromSdl(int32_t sdlKeycode);
KeyCode keyFromPadButton(int padButton);

}  // namespace engine

#pragma once

#include <cstdint>

#include "engine/input/KeyCode.h"

namespace engine {

// SDL's key codes and game-controller buttons as the game's keys. A pad button stands
// for the action of its default key (see PadButton): the window loop turns it into the
// key the player bound that action to.
KeyCode keyFromSdl(int32_t sdlKeycode);
KeyCode keyFromPadButton(int padButton);

}  // namespace engine

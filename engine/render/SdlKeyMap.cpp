/*
 * Translates SDL key codes and controller buttons into KeyCode values, with no state of its own.
 * Keys are matched by range first and then one by one, while buttons pass through padAction.
 * Whatever is not listed becomes KeyCode::None.
 */
#include "engine/render/SdlKeyMap.h"

#include <SDL.h>

#include "engine/input/PadButton.h"

namespace engine {

KeyCode keyFromSdl(int32_t k) {
    // The three range checks add an offset to the first key, so KeyCode must keep its letters,
    // digits and function keys consecutive and in SDL's order: SDLK_c is SDLK_a + 2 and gives
    // KeyCode::A + 2.
    if (k >= SDLK_a && k <= SDLK_z) return static_cast<KeyCode>(int(KeyCode::A) + (k - SDLK_a));
    if (k >= SDLK_0 && k <= SDLK_9) return static_cast<KeyCode>(int(KeyCode::Alpha0) + (k - SDLK_0));
    // SDL numbers F13 and up in a separate run, so the range has to stop at F12.
    if (k >= SDLK_F1 && k <= SDLK_F12) return static_cast<KeyCode>(int(KeyCode::F1) + (k - SDLK_F1));
    switch (k) {
        case SDLK_SPACE: return KeyCode::Space;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return KeyCode::Return;
        case SDLK_ESCAPE:
        // Android's back button arrives as this code.
        case SDLK_AC_BACK: return KeyCode::Escape;
        case SDLK_BACKSPACE: return KeyCode::Backspace;
        case SDLK_TAB: return KeyCode::Tab;
        case SDLK_DELETE: return KeyCode::Delete;
        case SDLK_MINUS:
        case SDLK_KP_MINUS: return KeyCode::Minus;
        // On a US layout plus is the shifted equals key, and SDL reports the unshifted code, so
        // both mean Plus.
        case SDLK_EQUALS:
        case SDLK_PLUS:
        case SDLK_KP_PLUS: return KeyCode::Plus;
        case SDLK_LSHIFT: return KeyCode::LeftShift;
        case SDLK_RSHIFT: return KeyCode::RightShift;
        case SDLK_LCTRL: return KeyCode::LeftControl;
        case SDLK_RCTRL: return KeyCode::RightControl;
        case SDLK_LALT: return KeyCode::LeftAlt;
        case SDLK_RALT: return KeyCode::RightAlt;
        case SDLK_UP: return KeyCode::UpArrow;
        case SDLK_DOWN: return KeyCode::DownArrow;
        case SDLK_LEFT: return KeyCode::LeftArrow;
        case SDLK_RIGHT: return KeyCode::RightArrow;
        default: return KeyCode::None;
    }
}

// Expects an SDL_GameControllerButton value; the guide button and stick clicks are among those
// that give None.
KeyCode keyFromPadButton(int b) {
    switch (b) {
        case SDL_CONTROLLER_BUTTON_A: return padAction(PadButton::A);
        case SDL_CONTROLLER_BUTTON_B: return padAction(PadButton::B);
        case SDL_CONTROLLER_BUTTON_BACK: return padAction(PadButton::Back);
        case SDL_CONTROLLER_BUTTON_X: return padAction(PadButton::X);
        case SDL_CONTROLLER_BUTTON_Y: return padAction(PadButton::Y);
        case SDL_CONTROLLER_BUTTON_START: return padAction(PadButton::Start);
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return padAction(PadButton::LeftShoulder);
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return padAction(PadButton::RightShoulder);
        case SDL_CONTROLLER_BUTTON_DPAD_UP: return padAction(PadButton::DpadUp);
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return padAction(PadButton::DpadDown);
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return padAction(PadButton::DpadLeft);
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return padAction(PadButton::DpadRight);
        default: return KeyCode::None;
    }
}

}  // namespace engine

#pragma once

#include <memory>
#include <vector>

#include "engine/render/WindowEvent.h"

namespace engine {

// The connected gamepads: SDL's controller system while this lives, each pad opened as
// it arrives and closed as it leaves, and its buttons and sticks told as window events
// (a button as the key of the action it stands for, with fromPad set). The window owns
// one; a test can run one without any window, on SDL's joystick system alone.
class Gamepads {
public:
    Gamepads();
    ~Gamepads();
    Gamepads(const Gamepads&) = delete;
    Gamepads& operator=(const Gamepads&) = delete;

    // An SDL event (`const SDL_Event*`): true when it was a pad's, appending what it
    // said to `out`.
    bool handle(const void* sdlEvent, std::vector<WindowEvent>& out);
    // Reads SDL's queue for pad events only (a run without a window).
    void poll(std::vector<WindowEvent>& out);
    void rumble(float strength, float seconds);
    int count() const;

private:
    struct Open;
    std::unique_ptr<Open> open_;
    bool ready_ = false;
};

}  // namespace engine

/*
 * Turns SDL controller events into window events and keeps the set of open pads. One event at a
 * time goes through handle, passed in by a caller or pulled from the queue by poll: device events
 * change the set, while button and stick events append to the output. The set is keyed by SDL's
 * instance id, and rumble and count work on it too. Its pads must be closed while the controller
 * subsystem is still up, which fixes the order of teardown.
 */
#include "engine/render/Gamepads.h"

#include <algorithm>
#include <map>

#include <SDL.h>

#include "engine/core/Log.h"
#include "engine/render/SdlKeyMap.h"

namespace engine {

struct Gamepads::Open {
    std::map<SDL_JoystickID, SDL_GameController*> pads;
    ~Open() {
        for (auto& [id, pad] : pads) SDL_GameControllerClose(pad);
    }
};

namespace {
// The raw range is lopsided: -32768 / 32767 falls just past -1, so the clamp brings it back.
float stickValue(Sint16 raw) { return std::clamp(float(raw) / 32767.0f, -1.0f, 1.0f); }
}  // namespace

Gamepads::Gamepads() : open_(std::make_unique<Open>()) {
    // A failure is not fatal: the object stays usable with no pads, and ready_ keeps the
    // destructor from quitting a subsystem it did not start.
    ready_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    if (!ready_) log::warn("gamepads are not available: {}", SDL_GetError());
}

Gamepads::~Gamepads() {
    // Closes the pads first; after the subsystem has quit their handles would no longer be valid.
    open_.reset();
    if (ready_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

int Gamepads::count() const { return int(open_->pads.size()); }

void Gamepads::rumble(float strength, float seconds) {
    // Both motors get the same strength, and out-of-range input is clamped: 0.5 becomes 32767, and
    // 2.5 seconds become 2500 ms, with 10 seconds the longest.
    const Uint16 s = Uint16(std::clamp(strength, 0.0f, 1.0f) * 65535.0f);
    const Uint32 ms = Uint32(std::clamp(seconds, 0.0f, 10.0f) * 1000.0f);
    for (auto& [id, pad] : open_->pads) SDL_GameControllerRumble(pad, s, s, ms);
}

void Gamepads::poll(std::vector<WindowEvent>& out) {
    SDL_Event e;
    // Peeping does not gather new input itself, so the queue is pumped first. Only the controller
    // range is removed; other events stay queued for whoever reads them.
    SDL_PumpEvents();
    while (SDL_PeepEvents(&e, 1, SDL_GETEVENT, SDL_CONTROLLERAXISMOTION, SDL_CONTROLLERSENSORUPDATE) > 0) handle(&e, out);
}

bool Gamepads::handle(const void* sdlEvent, std::vector<WindowEvent>& out) {
    const SDL_Event& e = *static_cast<const SDL_Event*>(sdlEvent);
    WindowEvent ev;
    switch (e.type) {
        case SDL_CONTROLLERDEVICEADDED:
            // Here `which` is a device index, whereas the removal event carries the instance id;
            // hence the id is asked of the opened pad and used as the key.
            if (SDL_GameController* pad = SDL_GameControllerOpen(e.cdevice.which)) {
                const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
                if (open_->pads.count(id)) {
                    // SDL counts opens of the same pad, so this gives back only the extra one and
                    // the stored handle stays open.
                    SDL_GameControllerClose(pad);  // told twice (at start and as added)
                } else {
                    open_->pads[id] = pad;
                    log::info("gamepad connected: {}", SDL_GameControllerName(pad) ? SDL_GameControllerName(pad) : "?");
                }
            }
            return true;
        case SDL_CONTROLLERDEVICEREMOVED:
            if (auto it = open_->pads.find(e.cdevice.which); it != open_->pads.end()) {
                SDL_GameControllerClose(it->second);
                open_->pads.erase(it);
            }
            return true;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            ev.type = WindowEvent::Type::Key;
            ev.key = keyFromPadButton(e.cbutton.button);
            ev.down = e.type == SDL_CONTROLLERBUTTONDOWN;
            ev.fromPad = true;
            // A button with no key is still claimed as a pad event, but nothing is reported.
            if (ev.key != KeyCode::None) out.push_back(ev);
            return true;
        case SDL_CONTROLLERAXISMOTION:
            ev.type = WindowEvent::Type::PadAxis;
            // SDL's sticks point +Y down; the game's "Vertical" is + forward.
            switch (e.caxis.axis) {
                case SDL_CONTROLLER_AXIS_LEFTX: ev.padAxis = Input::PadAxis::LeftX; ev.value = stickValue(e.caxis.value); break;
                case SDL_CONTROLLER_AXIS_LEFTY: ev.padAxis = Input::PadAxis::LeftY; ev.value = -stickValue(e.caxis.value); break;
                case SDL_CONTROLLER_AXIS_RIGHTX: ev.padAxis = Input::PadAxis::RightX; ev.value = stickValue(e.caxis.value); break;
                case SDL_CONTROLLER_AXIS_RIGHTY: ev.padAxis = Input::PadAxis::RightY; ev.value = -stickValue(e.caxis.value); break;
                // Other axes, such as the triggers, are swallowed without an event.
                default: return true;
            }
            out.push_back(ev);
            return true;
        default:
            return e.type >= SDL_CONTROLLERAXISMOTION && e.type <= SDL_CONTROLLERSENSORUPDATE;
    }
}

}  // namespace engine

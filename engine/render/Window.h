#pragma once

#include <memory>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/render/Gamepads.h"
#include "engine/render/WindowEvent.h"

namespace engine {

struct WindowOptions {
    std::string title = "Gavel Town";
    int width = 1280;
    int height = 720;
    bool vsync = true;
    bool fullscreen = false;
    bool hidden = false;  // benchmarks draw without showing anything
};

// The game's window with its OpenGL 3.3 core context, and the gamepads. Opening it
// throws WindowUnavailable when there is no display or no such context. One window
// per process; it owns SDL's video and controller systems while it lives.
class Window {
public:
    explicit Window(const WindowOptions& options);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Appends what happened since the last call.
    void pollEvents(std::vector<WindowEvent>& out);
    void swap();
    // Waits until everything drawn so far is on the framebuffer.
    void finishDrawing();

    glm::ivec2 size() const;          // window units (mouse positions use them)
    glm::ivec2 drawableSize() const;  // pixels of the GL framebuffer
    bool fullscreen() const { return fullscreen_; }
    void toggleFullscreen();
    // False when the display refuses.
    bool setFullscreen(bool on);
    // The window's size in window units (a fullscreen window takes it when it is a
    // window again).
    void setSize(int width, int height);
    bool vsync() const { return vsync_; }
    // False when the driver refuses the swap interval asked for.
    bool setVsync(bool on);

    // Typing into a text field: the window then reports Text events (and IME input).
    void setTextInput(bool on);
    // Shakes every connected gamepad that can rumble.
    void rumble(float strength, float seconds);
    int padCount() const;
    // The game may ask to keep the screen awake (a long auction is watched, not played).
    void allowScreenSaver(bool allow);

    std::string glRenderer() const;
    // "1280x720, OpenGL 4.5 … on llvmpipe …", for the device log.
    std::string describe() const;
    // For the UI layer, which drives ImGui's SDL and GL back ends.
    void* sdlWindow() const { return window_; }
    void* glContext() const { return context_; }

private:
    void* window_ = nullptr;
    void* context_ = nullptr;
    std::unique_ptr<Gamepads> pads_;
    bool fullscreen_ = false;
    bool vsync_ = true;
};

}  // namespace engine

#pragma once

#include <cstdint>

#include "engine/core/Registry.h"

namespace engine {

// How the game's window should be, as one runtime service: fullscreen or a window of a
// size, vsync, and a frame cap. The game asks here; the window front end applies what
// was asked at once (and again for each new run of the app), and tells what the window
// is now. A headless run has no window: what is asked simply stays asked.
//
// Each part is asked for on its own; a part never asked for stays as the app was
// started (its command line), so a player who never touched the settings gets what the
// launch says.
class DisplaySettings {
public:
    struct Mode {
        bool fullscreen = false;
        int width = 1280;
        int height = 720;
        bool vsync = true;
        int frameCap = 0;  // frames per second at most; 0 none
    };

    void askFullscreen(bool on);
    // Sizes below 320x200 or above 16384 on a side are refused.
    void askWindowSize(int width, int height);
    void askVsync(bool on);
    // 0 for none; refused when negative or above 1000.
    void askFrameCap(int fps);

    // What was asked over what the window is; the front end applies it.
    Mode wanted() const;
    bool askedFullscreen() const { return asked_ & kFullscreen; }
    bool askedWindowSize() const { return asked_ & kSize; }
    bool askedVsync() const { return asked_ & kVsync; }
    bool askedFrameCap() const { return asked_ & kCap; }
    // Counts every ask, so a front end applies each once.
    uint64_t revision() const { return revision_; }

    // The front end's report of the window as it is.
    const Mode& current() const { return current_; }
    void setCurrent(const Mode& mode) { current_ = mode; }

    bool fullscreen() const { return wanted().fullscreen; }
    int width() const { return wanted().width; }
    int height() const { return wanted().height; }
    bool vsync() const { return wanted().vsync; }
    int frameCap() const { return wanted().frameCap; }

    static void reflect(TypeBuilder<DisplaySettings>& b);

private:
    static constexpr unsigned kFullscreen = 1, kSize = 2, kVsync = 4, kCap = 8;
    Mode askedValues_;
    Mode current_;
    unsigned asked_ = 0;
    uint64_t revision_ = 0;
};

}  // namespace engine

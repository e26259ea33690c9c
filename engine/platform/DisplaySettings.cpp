/*
 * Keeps the player's requests apart from the window's reported state. Each accepted ask stores a
 * value, sets its bit in asked_ and raises revision_; wanted() then lays the asked parts over
 * current_, and the reflected read-only properties read through it.
 */
#include "engine/platform/DisplaySettings.h"

namespace engine {

void DisplaySettings::askFullscreen(bool on) {
    askedValues_.fullscreen = on;
    asked_ |= kFullscreen;
    ++revision_;
}

void DisplaySettings::askWindowSize(int width, int height) {
    // A refused size returns before the bit and the revision change, so an earlier accepted one
    // stays asked: 1920x1080 followed by 100x100 still wants 1920x1080.
    if (width < 320 || height < 200 || width > 16384 || height > 16384) return;
    askedValues_.width = width;
    askedValues_.height = height;
    asked_ |= kSize;
    ++revision_;
}

void DisplaySettings::askVsync(bool on) {
    askedValues_.vsync = on;
    asked_ |= kVsync;
    ++revision_;
}

void DisplaySettings::askFrameCap(int fps) {
    if (fps < 0 || fps > 1000) return;
    askedValues_.frameCap = fps;
    asked_ |= kCap;
    ++revision_;
}

DisplaySettings::Mode DisplaySettings::wanted() const {
    Mode m = current_;
    if (asked_ & kFullscreen) m.fullscreen = askedValues_.fullscreen;
    if (asked_ & kSize) {
        m.width = askedValues_.width;
        m.height = askedValues_.height;
    }
    if (asked_ & kVsync) m.vsync = askedValues_.vsync;
    if (asked_ & kCap) m.frameCap = askedValues_.frameCap;
    return m;
}

void DisplaySettings::reflect(TypeBuilder<DisplaySettings>& b) {
    b.readOnly("fullscreen", &DisplaySettings::fullscreen)
        .readOnly("width", &DisplaySettings::width)
        .readOnly("height", &DisplaySettings::height)
        .readOnly("vsync", &DisplaySettings::vsync)
        .readOnly("frameCap", &DisplaySettings::frameCap);
}

}  // namespace engine

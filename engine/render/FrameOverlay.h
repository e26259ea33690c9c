#pragma once

#include <string>

namespace engine {

class FrameStats;

// The frame-time overlay (F3): frames per second and where a frame's time goes.
class FrameOverlay {
public:
    struct Extra {
        int drawCalls = 0;
        int instances = 0;
        size_t items = 0;
        std::string renderer;
    };

    void toggle() { shown_ = !shown_; }
    bool shown() const { return shown_; }
    void setShown(bool shown) { shown_ = shown; }
    // Queues the overlay into this frame's UI (between the UI layer's begin and end).
    void draw(const FrameStats& stats, const Extra& extra) const;

private:
    bool shown_ = false;
};

}  // namespace engine

#pragma once

#include <optional>

namespace engine {

// Holds frames to a cap (--fps, or the player's frame cap): how long to wait after a frame that began at
// `frameStart` before the next may begin. Without a cap (vsync paces the frames, or
// nothing does) there is no wait. A frame that ran late does not earn the next one a
// shorter wait beyond catching up once, so a stall never turns into a burst.
class FramePacer {
public:
    explicit FramePacer(std::optional<double> fps);

    // Seconds to wait now; `now` and `frameStart` on the same clock, in seconds.
    double waitAfter(double frameStart, double now);
    bool capped() const { return period_ > 0.0; }
    // A new cap (none: no wait), from the next frame on.
    void setFps(std::optional<double> fps);
    // The cap in whole frames per second; 0 without one.
    int fps() const;

private:
    double period_ = 0.0;
    double nextStart_ = -1.0;
};

}  // namespace engine

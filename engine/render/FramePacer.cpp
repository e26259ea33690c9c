#include "engine/render/FramePacer.h"

#include <algorithm>
#include <cmath>

namespace engine {

FramePacer::FramePacer(std::optional<double> fps) { setFps(fps); }

void FramePacer::setFps(std::optional<double> fps) {
    period_ = fps && std::isfinite(*fps) && *fps > 0.0 ? 1.0 / *fps : 0.0;
    nextStart_ = -1.0;
}

int FramePacer::fps() const { return period_ > 0.0 ? int(std::lround(1.0 / period_)) : 0; }

double FramePacer::waitAfter(double frameStart, double now) {
    if (period_ <= 0.0) return 0.0;
    // Aim at a steady grid of frame starts; fall back onto it from where we are when
    // more than a frame behind.
    if (nextStart_ < 0.0 || frameStart - nextStart_ > period_) nextStart_ = frameStart;
    nextStart_ += period_;
    return std::max(0.0, nextStart_ - now);
}

}  // namespace engine

/*
 * Keeps the latest samples in a ring: add overwrites the oldest once it is full, and average and
 * fps recompute from it on each call.
 */
#include "engine/render/FrameStats.h"

#include <algorithm>

namespace engine {

void FrameStats::add(const Sample& s) {
    samples_[next_] = s;
    next_ = (next_ + 1) % kWindow;
    count_ = std::min(count_ + 1, kWindow);
}

FrameStats::Sample FrameStats::average() const {
    Sample sum;
    // Slots fill from index 0, so the first count_ entries are the valid ones both before and
    // after the ring wraps.
    for (size_t i = 0; i < count_; ++i) {
        sum.physics += samples_[i].physics;
        sum.logic += samples_[i].logic;
        sum.drawing += samples_[i].drawing;
        sum.frame += samples_[i].frame;
    }
    if (count_ == 0) return sum;
    const double n = double(count_);
    return Sample{sum.physics / n, sum.logic / n, sum.drawing / n, sum.frame / n};
}

double FrameStats::fps() const {
    const double frame = average().frame;
    // This inverts the mean time instead of averaging rates: frames of 10 and 30 ms give 50 fps,
    // not 66.7.
    return frame > 0.0 ? 1.0 / frame : 0.0;
}

}  // namespace engine

#pragma once

#include <array>
#include <cstddef>

namespace engine {

// Where the time of recent frames went, for the F3 overlay and the benchmark:
// physics (the fixed steps), logic (everything else the game does in a frame) and
// drawing (the renderer and the UI, up to the buffer swap), averaged over the last
// frames; fps counts whole frames, waiting for vsync included.
class FrameStats {
public:
    struct Sample {
        double physics = 0.0;  // seconds
        double logic = 0.0;
        double drawing = 0.0;
        double frame = 0.0;  // start of one frame to the start of the next
    };

    static constexpr size_t kWindow = 120;

    void add(const Sample& s);
    Sample average() const;
    double fps() const;
    size_t count() const { return count_; }

private:
    std::array<Sample, kWindow> samples_{};
    size_t count_ = 0;
    size_t next_ = 0;
};

}  // namespace engine

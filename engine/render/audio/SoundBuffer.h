#pragma once

#include <atomic>
#include <cstddef>
#include <memory>
#include <vector>

namespace engine {

// Samples at the mixer's rate, mono or interleaved stereo, that may still be in the
// making: a piece of music is rendered on a worker while it already plays. The writer
// fills frames in order and publishes them; readers use only what is published, so
// the two never touch the same frame at once.
class SoundBuffer {
public:
    SoundBuffer(int channels, size_t frames) : channels_(channels), frames_(frames), data_(frames * size_t(channels)) {}

    // A finished buffer of mono samples.
    static std::shared_ptr<SoundBuffer> mono(std::vector<float> samples) {
        auto b = std::make_shared<SoundBuffer>(1, samples.size());
        b->data_ = std::move(samples);
        b->publish(b->frames_);
        return b;
    }

    int channels() const { return channels_; }
    size_t frames() const { return frames_; }
    size_t ready() const { return ready_.load(std::memory_order_acquire); }
    bool complete() const { return ready() == frames_; }
    const float* data() const { return data_.data(); }

    // The writer's side: frames at and after ready() may be written, then published.
    float* writable() { return data_.data(); }
    void publish(size_t frames) { ready_.store(frames < frames_ ? frames : frames_, std::memory_order_release); }

private:
    int channels_;
    size_t frames_;
    std::vector<float> data_;
    std::atomic<size_t> ready_{0};
};

}  // namespace engine

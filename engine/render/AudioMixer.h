#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <set>
#include <vector>

namespace engine {

// Mixes the sounds of the game into the stereo stream the sound card plays. The game
// side says, once a frame, which voices should sound (setVoices) and hands over the
// narrator's speech; the sound card's thread pulls mixed samples (mix). A voice keeps
// its place between frames, so frame-time jitter never restarts a sound; it jumps only
// when the game's idea of where the clip is drifts far from it (the clip was started
// again). A voice that is dropped fades out over a few milliseconds instead of
// clicking; one that ran to its end stays finished while the game still lists it.
class AudioMixer {
public:
    using Samples = std::shared_ptr<const std::vector<float>>;  // mono, at the mixer's rate

    struct Voice {
        uint64_t id = 0;
        Samples samples;
        double position = 0.0;  // seconds into the clip the game thinks it is at
        float volume = 1.0f;
        float pitch = 1.0f;
        bool loop = false;
    };

    static constexpr double kResyncSeconds = 0.15;

    explicit AudioMixer(int sampleRate);

    int sampleRate() const { return rate_; }
    void setVoices(const std::vector<Voice>& voices);
    // Speech plays on its own channel; `restart` drops what is still queued.
    void speak(const std::vector<float>& samples, float volume, bool restart);
    void setMuted(bool muted);

    // Fills `frames` stereo frames (interleaved left, right), in -1..1.
    void mix(float* out, int frames);

    size_t voiceCount() const;
    size_t queuedSpeech() const;

private:
    struct Playing {
        Voice voice;
        double cursor = 0.0;  // samples into the clip
        float fade = 1.0f;
        bool ending = false;
    };

    mutable std::mutex mutex_;
    int rate_;
    std::vector<Playing> playing_;
    std::set<uint64_t> finished_;
    std::deque<float> speech_;
    float speechVolume_ = 1.0f;
    bool muted_ = false;
};

}  // namespace engine

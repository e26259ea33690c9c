#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <set>
#include <vector>

#include "engine/media/AudioBus.h"
#include "engine/render/audio/LiveSound.h"
#include "engine/render/audio/SoundBuffer.h"

namespace engine {

// Mixes the sounds of the game into the stereo stream the sound card plays. The game
// side says, once a frame, which voices should sound (setVoices), at what volume and
// pan, and hands over the narrator's speech; the sound card's thread pulls mixed
// samples (mix).
//
// Every voice belongs to a bus (effects, music, voices), each with its own volume
// under the master volume; while anything speaks the music steps back (ducking). A
// voice keeps its place between frames and plays at the sound card's pace, so neither
// frame-time jitter nor a game clock that runs slow restarts a sound; it starts again
// only when the game's own report of where the clip is jumps (back, or further ahead
// than one frame moves it: the clip was started again or moved), and then the old
// sound fades out under the new one.
// Nothing clicks: voices fade in and out over a few milliseconds (music over half a
// second, so switching tracks crossfades), volume and pan glide from one frame's value
// to the next, and a limiter keeps the sum inside -1..1 instead of clipping it.
class AudioMixer {
public:
    using Samples = std::shared_ptr<const SoundBuffer>;

    struct Voice {
        uint64_t id = 0;
        Samples samples;      // or, for a sound made while it plays:
        LiveSoundMaker live;  // called once when the voice starts
        double position = 0.0;  // seconds into the clip the game thinks it is at
        float volume = 1.0f;    // the source's, distance included, before bus and master
        float pitch = 1.0f;
        float pan = 0.0f;  // -1 left .. 1 right
        AudioBus bus = AudioBus::Effects;
        bool loop = false;
        LiveControls controls{};
    };

    // What each bus put into the mix (interleaved stereo, after its volume and the
    // master's, before the limiter), for tests and meters.
    struct Stems {
        std::array<std::vector<float>, 3> bus;  // effects, music, voice
    };

    // Seconds the game's report of a clip's place may move on from one frame to the next.
    static constexpr double kLongestReportStep = 1.0;
    static constexpr float kDuckedMusic = 0.4f;  // the music's share while someone speaks

    explicit AudioMixer(int sampleRate);
    ~AudioMixer();

    int sampleRate() const { return rate_; }
    void setVoices(const std::vector<Voice>& voices);
    // Speech plays on the voice bus; `restart` drops what is still queued (fading it).
    void speak(const std::vector<float>& samples, bool restart);
    void setMasterVolume(float volume);
    void setBusVolume(AudioBus bus, float volume);
    // The window is hidden: everything goes quiet, and comes back where it is.
    void setMuted(bool muted);

    // Fills `frames` stereo frames (interleaved left, right), in -1..1.
    void mix(float* out, int frames, Stems* stems = nullptr);

    size_t voiceCount() const;
    size_t queuedSpeech() const;

private:
    struct Playing;

    bool silent() const;  // nothing playing nor queued; the lock is held
    void startVoice(const Voice& v, double target);
    void mixVoice(Playing& p, int frames);
    void mixSpeech(int frames);

    mutable std::mutex mutex_;
    int rate_;
    std::vector<std::unique_ptr<Playing>> playing_;
    std::set<uint64_t> finished_;
    std::deque<float> speech_;
    std::vector<float> speechTail_;  // the faded end of speech cut off by a restart
    std::array<float, 3> busTarget_{1.0f, 1.0f, 1.0f};
    std::array<float, 3> busGain_{1.0f, 1.0f, 1.0f};
    float masterTarget_ = 1.0f;
    float masterGain_ = 1.0f;
    float duck_ = 1.0f;
    float limiterEnvelope_ = 0.0f;
    bool muted_ = false;
    std::array<std::vector<float>, 3> scratchBus_;
    std::vector<float> scratchVoice_;
};

}  // namespace engine

#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/render/AudioMixer.h"
#include "engine/render/audio/ClipRenderer.h"

namespace engine {

class Runtime;
class AudioListener;
class AudioSource;

// Tells the mixer, once a frame, what the game's audio sources are playing: each
// enabled source's main clip and one-shots, on its bus, at its volume with distance
// and direction from the listener applied (a source the listener's pause holds falls
// silent); the master and bus volumes; and the narrator's new speech. The listener's
// ears go where the camera that fills the window is. Clips are made once per clip
// (ClipRenderer) and kept.
//
// A sound keeps its mixer voice from frame to frame: a looping clip by source and
// clip, any other sound by source, clip and the moment it began.
class AudioBridge {
public:
    // `waitForMusic` renders music before it is first mixed, for offline mixing.
    explicit AudioBridge(AudioMixer& mixer, bool waitForMusic = false)
        : mixer_(mixer), renderer_(mixer.sampleRate(), waitForMusic) {}

    void update(Runtime& runtime);

    // Speech comes at the narrator's rate; the mixer wants its own.
    static std::vector<float> resample(const std::vector<int16_t>& samples, int fromRate, int toRate);

    // How loud a source sounds at `distance` metres: full up to minDistance, then
    // falling as minDistance / distance, and fading to nothing at maxDistance.
    static float attenuation(float distance, float minDistance, float maxDistance);

private:
    struct Track {
        uint64_t source = 0;
        std::string clip;
        bool loop = false;
        double began = 0.0;  // real seconds
        uint64_t id = 0;
        bool seen = false;
    };
    struct Placement {
        float gain = 1.0f;
        float pan = 0.0f;
    };

    uint64_t trackFor(uint64_t source, const std::string& clip, bool loop, double began);
    static void followCamera(AudioListener& listener);
    static Placement place(const AudioSource& source, const AudioListener* listener);

    AudioMixer& mixer_;
    ClipRenderer renderer_;
    std::vector<Track> tracks_;
    uint64_t nextId_ = 1;
    size_t prefetched_ = 0;
};

}  // namespace engine

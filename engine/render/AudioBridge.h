#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/render/AudioMixer.h"

namespace engine {

class Runtime;
struct AudioClip;

// Tells the mixer, once a frame, what the game's audio sources are playing: each
// source's main clip and one-shots under the listener's volume (a source the
// listener's pause holds falls silent), and the narrator's new speech. Clips are
// rendered once per name at the mixer's rate and kept.
//
// A sound keeps its mixer voice from frame to frame: a looping clip by source and
// clip, any other sound by source, clip and the moment it began.
class AudioBridge {
public:
    explicit AudioBridge(AudioMixer& mixer) : mixer_(mixer) {}

    void update(Runtime& runtime);

    // Speech comes at the narrator's rate; the mixer wants its own.
    static std::vector<float> resample(const std::vector<int16_t>& samples, int fromRate, int toRate);

private:
    struct Track {
        uint64_t source = 0;
        std::string clip;
        bool loop = false;
        double began = 0.0;  // real seconds
        uint64_t id = 0;
        bool seen = false;
    };

    AudioMixer::Samples samplesOf(const AudioClip& clip);
    uint64_t trackFor(uint64_t source, const std::string& clip, bool loop, double began);

    AudioMixer& mixer_;
    std::vector<Track> tracks_;
    std::map<std::string, AudioMixer::Samples> rendered_;
    uint64_t nextId_ = 1;
};

}  // namespace engine

#pragma once

#include <memory>
#include <string>

#include "engine/render/AudioMixer.h"

namespace engine {

// The sound card, playing the mixer. A machine without one (a CI runner, a server)
// gets SDL's silent "dummy" driver instead, so the game runs the same either way;
// isSilent says which happened. Never throws. With GT_AUDIO_STEMS=prefix in the
// environment each bus is also recorded to its own file (see AudioStemTap).
class AudioDevice {
public:
    AudioDevice();
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    AudioMixer& mixer() { return *mixer_; }
    bool isSilent() const { return silent_; }
    const std::string& driver() const { return driver_; }

    // What the sound card's thread reads: the mixer and, when recording, the tap.
    struct Feed;

private:
    bool open();
    std::unique_ptr<Feed> feed_;
    std::unique_ptr<AudioMixer> mixer_;
    unsigned device_ = 0;
    bool silent_ = true;
    std::string driver_ = "none";
};

}  // namespace engine

#pragma once

#include <array>
#include <cstdio>
#include <string>

#include "engine/render/AudioMixer.h"

namespace engine {

// Writes what each bus put into the mix to its own raw file (32-bit float, stereo, at the
// device's rate: the same format as SDL's disk driver), so a recording of a run can be
// measured bus by bus: the music under speech, an engine without the music over it.
// Files that cannot be opened are skipped.
class AudioStemTap {
public:
    // `prefix`.effects.raw, `prefix`.music.raw and `prefix`.voice.raw.
    explicit AudioStemTap(const std::string& prefix);
    ~AudioStemTap();
    AudioStemTap(const AudioStemTap&) = delete;
    AudioStemTap& operator=(const AudioStemTap&) = delete;

    void write(const AudioMixer::Stems& stems);

private:
    std::array<std::FILE*, 3> files_{};
};

}  // namespace engine

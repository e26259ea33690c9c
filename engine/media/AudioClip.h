#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/TypeDesc.h"

namespace engine {

// A sound the game can play. Clips are synthetic, described by a length and a simple
// voice (a tone, a noise burst, or silence), so the game runs and is tested without
// sound files; the desktop front end renders them for its mixer.
struct AudioClip {
    enum class Kind : int32_t { Tone, Noise, Silence };

    std::string name;
    float length = 0.0f;  // seconds
    Kind kind = Kind::Tone;
    float frequency = 440.0f;  // Hz, tones only
    // What the recording says ("" for sounds without words): a source playing the clip
    // captions it for the clip's length.
    std::string words{};

    // Mono 16-bit samples of the whole clip, fading in and out over a few milliseconds
    // so that a clip never clicks. Deterministic: the same clip gives the same samples.
    std::vector<int16_t> render(int sampleRate) const;

    static void reflect(RecordBuilder<AudioClip>& r);
};

template <>
struct EnumNames<AudioClip::Kind> {
    static std::vector<std::string> names() { return {"Tone", "Noise", "Silence"}; }
};

}  // namespace engine

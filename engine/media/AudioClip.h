#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/TypeDesc.h"

namespace engine {

// A sound the game can play. Clips are synthetic, described by a length and a simple
// voice (a tone, a noise burst, silence, or words spoken by the narrator's voice
// library), so the game runs and is tested without sound files; the desktop front end
// renders them for its mixer.
struct AudioClip {
    enum class Kind : int32_t { Tone, Noise, Silence, Speech };

    std::string name;
    float length = 0.0f;  // seconds
    Kind kind = Kind::Tone;
    float frequency = 440.0f;  // Hz, tones only
    // What the recording says ("" for sounds without words): a source playing the clip
    // captions it for the clip's length.
    std::string words{};
    // Speech clips: the voice that says the words ("" for the narrator's female voice).
    // A speech clip given no length lasts as long as its words take to say, by the
    // narrator's rule (see AudioClipLibrary::add).
    std::string voice{};

    // Mono 16-bit samples of the whole clip, fading in and out over a few milliseconds
    // so that a clip never clicks. Deterministic: the same clip gives the same samples.
    std::vector<int16_t> render(int sampleRate) const;
    // How long the words of a speech clip take to say: the synthesised samples, or the
    // narrator's estimate when there is no voice.
    float spokenSeconds() const;

    static void reflect(RecordBuilder<AudioClip>& r);
};

template <>
struct EnumNames<AudioClip::Kind> {
    static std::vector<std::string> names() { return {"Tone", "Noise", "Silence", "Speech"}; }
};

}  // namespace engine

#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/TypeDesc.h"

namespace engine {

// A sound the game can play, described rather than recorded, so the game runs and is
// tested without sound files and the desktop front end makes the samples for its mixer:
//  - Tone, Noise, Silence: a plain voice of the given length;
//  - Speech: words spoken by the narrator's voice library;
//  - Music: a standard MIDI file under the content folders (`score`), played by the
//    desktop's General MIDI synthesiser. With no `release` the piece is a loop: the
//    notes still ringing at its end sound again over its start, so it repeats without
//    a seam. A release lets the last notes ring that many seconds past the end;
//  - Synth: a sound effect made by a named recipe of the desktop's effect synthesiser
//    (`effect`, with `frequency` and `variant` shaping it);
//  - Live: a sound made while it plays (`effect` names the generator: an engine, a
//    rotor, a hum), following its source's pitch and controls;
//  - Mix: other clips laid over each other at set times (`layers`).
struct AudioClip {
    enum class Kind : int32_t { Tone, Noise, Silence, Speech, Music, Synth, Live, Mix };

    struct Layer {
        std::string clip;
        float at = 0.0f;  // seconds from the start of the mix
        float volume = 1.0f;

        static void reflect(RecordBuilder<Layer>& r);
    };

    std::string name;
    float length = 0.0f;  // seconds
    Kind kind = Kind::Tone;
    float frequency = 440.0f;  // Hz: tones, and the base pitch of recipes that have one
    // What the recording says ("" for sounds without words): a source playing the clip
    // captions it for the clip's length.
    std::string words{};
    // Speech clips: the voice that says the words ("" for the narrator's female voice).
    // A speech clip given no length lasts as long as its words take to say, by the
    // narrator's rule (see AudioClipLibrary::add).
    std::string voice{};
    std::string score{};   // Music: path of the MIDI file inside a content folder
    float release = 0.0f;  // Music: seconds the last notes ring; 0 makes a seamless loop
    std::string effect{};  // Synth and Live: the recipe or generator
    int32_t variant = 0;   // Synth: which of a recipe's takes (a different seed)
    std::vector<Layer> layers{};  // Mix

    // Mono 16-bit samples of a Tone, Noise, Silence or Speech clip, fading in and out
    // over a few milliseconds so that a clip never clicks. Deterministic: the same clip
    // gives the same samples. The other kinds are made by the desktop front end and
    // render here as silence.
    std::vector<int16_t> render(int sampleRate) const;
    // How long the words of a speech clip take to say: the synthesised samples, or the
    // narrator's estimate when there is no voice.
    float spokenSeconds() const;
    // A music clip loops when it has no release.
    bool loopsSeamlessly() const { return kind == Kind::Music && !(release > 0.0f); }

    static void reflect(RecordBuilder<AudioClip>& r);
};

template <>
struct EnumNames<AudioClip::Kind> {
    static std::vector<std::string> names() {
        return {"Tone", "Noise", "Silence", "Speech", "Music", "Synth", "Live", "Mix"};
    }
};

}  // namespace engine

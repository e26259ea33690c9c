#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Text to speech through espeak-ng, synchronously: a call returns the whole line as
// 22,050 Hz mono samples (a few milliseconds for a sentence). The library keeps one
// state per process and does not survive being shut down and started again, so it is
// started on first use and left running until the process ends; every SpeechSynth
// shares it.
class SpeechSynth {
public:
    static constexpr int kSampleRate = 22050;

    struct Result {
        std::vector<int16_t> samples;
        bool ok = false;
        // False when the library did not take the requested variant and spoke with its
        // base voice instead (it does so without saying).
        bool voiceApplied = false;
    };

    // Uses the voice data installed with the library.
    SpeechSynth();
    // A synth that never speaks, saying why; for runs that want no voice.
    static std::unique_ptr<SpeechSynth> silent(std::string reason);
    // For runs without sound: the library's audio layer reaches for the sound server when
    // it starts, even though it only ever hands samples back here, and that leaves the
    // server's folders in the player's runtime and configuration folders. Call before
    // the first voice is made; the samples are the same.
    static void keepAwayFromSoundServers();

    bool available() const { return problem_.empty(); }
    // Why the synth cannot speak ("" when it can).
    const std::string& problem() const { return problem_; }

    // Whether a voice variant ("f3", "m3") is among the installed variants.
    bool hasVariant(std::string_view variant) const;
    std::vector<std::string> variants() const;

    // Speaks `text` with `voice` ("en+f3"), at `wordsPerMinute` (80..450) and `pitch`
    // (0..100, 50 normal); both are applied after the voice, which resets them.
    Result synthesize(std::string_view text, const std::string& voice, int wordsPerMinute, int pitch) const;

private:
    struct Silent {};
    SpeechSynth(Silent, std::string reason) : problem_(std::move(reason)) {}
    std::string problem_;
};

}  // namespace engine

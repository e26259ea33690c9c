/*
 * Turns a clip's description into 16-bit mono samples and measures how long a speech clip's words
 * take. Tones and noise are computed sample by sample under a short fade, while speech comes from
 * the synthesiser and is resampled to the requested rate. Both speech paths pass the synthesiser
 * the same words, voice and settings, so a length taken from spokenSeconds matches what render
 * later produces.
 */
#include "engine/media/AudioClip.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/media/Narrator.h"
#include "engine/media/SpeechSynth.h"

namespace engine {

namespace {
// Longer clips than this are cut when rendered; nothing in the game plays a ten-minute
// tone, and a typo in a scene must not allocate gigabytes.
constexpr float kMaxRenderSeconds = 600.0f;

const char* voiceOf(const AudioClip& clip) {
    return clip.voice.empty() ? Narrator::kFemaleVoice : clip.voice.c_str();
}

// The synthesiser's samples at `sampleRate`, by linear interpolation.
std::vector<int16_t> resampled(const std::vector<int16_t>& in, int sampleRate) {
    if (in.empty() || sampleRate == SpeechSynth::kSampleRate) return in;
    // Input samples advanced per output sample. If the synthesiser runs at twice the requested
    // rate, step is 2 and 1000 samples become 500.
    const double step = double(SpeechSynth::kSampleRate) / double(sampleRate);
    const size_t n = static_cast<size_t>(double(in.size()) / step);
    std::vector<int16_t> out(n);
    for (size_t i = 0; i < n; ++i) {
        const double at = double(i) * step;
        // Each output sample blends its two neighbours: with a step of 0.5, output 3 sits at 1.5,
        // halfway between inputs 1 and 2. Clamping both indices keeps the last samples from
        // reading past the end.
        const size_t j = std::min(static_cast<size_t>(at), in.size() - 1);
        const size_t k = std::min(j + 1, in.size() - 1);
        const double t = at - double(j);
        out[i] = static_cast<int16_t>(double(in[j]) * (1.0 - t) + double(in[k]) * t);
    }
    return out;
}
}  // namespace

float AudioClip::spokenSeconds() const {
    if (words.empty()) return 0.0f;
    const SpeechSynth synth;
    if (synth.available()) {
        const auto r = synth.synthesize(words, voiceOf(*this), 175, 50);
        // A failed or empty synthesis falls through to the narrator's estimate, so a clip with
        // words is not given zero length here.
        if (r.ok && !r.samples.empty()) return float(r.samples.size()) / float(SpeechSynth::kSampleRate);
    }
    return Narrator::estimateSeconds(words, 1.0f);
}

std::vector<int16_t> AudioClip::render(int sampleRate) const {
    // Written as a negated comparison so that a NaN length is refused too.
    if (sampleRate <= 0 || !(length > 0.0f)) return {};
    const float seconds = std::min(length, kMaxRenderSeconds);
    const size_t n = static_cast<size_t>(seconds * static_cast<float>(sampleRate));
    std::vector<int16_t> out(n, 0);
    if (kind == Kind::Speech) {
        const SpeechSynth synth;
        if (!synth.available() || words.empty()) return out;
        const auto spoken = resampled(synth.synthesize(words, voiceOf(*this), 175, 50).samples, sampleRate);
        // The clip's length decides the size: longer speech is cut off, and shorter speech leaves
        // the zeros already in the buffer as trailing silence.
        std::copy_n(spoken.begin(), std::min(spoken.size(), n), out.begin());
        return out;
    }
    if (kind != Kind::Tone && kind != Kind::Noise) return out;
    // A fade lasts 5 ms, for example 240 samples at 48000 Hz. It is capped at half the clip so the
    // two ramps fit, and kept at 1 or more because it is a divisor below.
    const size_t fade = std::max<size_t>(1, std::min(n / 2, static_cast<size_t>(sampleRate / 200)));
    uint32_t noise = 0x12345678u;
    constexpr float amplitude = 0.3f * 32767.0f;
    const float step = 2.0f * std::numbers::pi_v<float> * frequency / static_cast<float>(sampleRate);
    for (size_t i = 0; i < n; ++i) {
        float v;
        if (kind == Kind::Tone) {
            v = std::sin(step * static_cast<float>(i));
        } else {
            // Unsigned arithmetic wraps, and the start value is fixed, so every render repeats the
            // same noise.
            noise = noise * 1664525u + 1013904223u;
            // The top 24 bits, divided by 2^23, span 0 to just under 2; subtracting 1 centres them
            // on zero.
            v = static_cast<float>(noise >> 8) / static_cast<float>(1u << 23) - 1.0f;
        }
        float env = 1.0f;
        if (i < fade) env = static_cast<float>(i) / static_cast<float>(fade);
        // The first and last samples are both scaled to exactly 0.
        if (n - 1 - i < fade) env = std::min(env, static_cast<float>(n - 1 - i) / static_cast<float>(fade));
        out[i] = static_cast<int16_t>(v * env * amplitude);
    }
    return out;
}

void AudioClip::Layer::reflect(RecordBuilder<Layer>& r) {
    r.field("clip", &Layer::clip).field("at", &Layer::at).field("volume", &Layer::volume);
}

void AudioClip::reflect(RecordBuilder<AudioClip>& r) {
    r.field("name", &AudioClip::name)
        .field("length", &AudioClip::length)
        .field("kind", &AudioClip::kind)
        .field("frequency", &AudioClip::frequency)
        .field("words", &AudioClip::words)
        .field("voice", &AudioClip::voice)
        .field("score", &AudioClip::score)
        .field("release", &AudioClip::release)
        .field("effect", &AudioClip::effect)
        .field("variant", &AudioClip::variant)
        .field("layers", &AudioClip::layers);
}

}  // namespace engine

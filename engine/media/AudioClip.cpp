#include "engine/media/AudioClip.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {
// Longer clips than this are cut when rendered; nothing in the game plays a ten-minute
// tone, and a typo in a scene must not allocate gigabytes.
constexpr float kMaxRenderSeconds = 600.0f;
}  // namespace

std::vector<int16_t> AudioClip::render(int sampleRate) const {
    if (sampleRate <= 0 || !(length > 0.0f)) return {};
    const float seconds = std::min(length, kMaxRenderSeconds);
    const size_t n = static_cast<size_t>(seconds * static_cast<float>(sampleRate));
    std::vector<int16_t> out(n, 0);
    if (kind == Kind::Silence) return out;
    const size_t fade = std::max<size_t>(1, std::min(n / 2, static_cast<size_t>(sampleRate / 200)));
    uint32_t noise = 0x12345678u;
    constexpr float amplitude = 0.3f * 32767.0f;
    const float step = 2.0f * std::numbers::pi_v<float> * frequency / static_cast<float>(sampleRate);
    for (size_t i = 0; i < n; ++i) {
        float v;
        if (kind == Kind::Tone) {
            v = std::sin(step * static_cast<float>(i));
        } else {
            noise = noise * 1664525u + 1013904223u;
            v = static_cast<float>(noise >> 8) / static_cast<float>(1u << 23) - 1.0f;
        }
        float env = 1.0f;
        if (i < fade) env = static_cast<float>(i) / static_cast<float>(fade);
        if (n - 1 - i < fade) env = std::min(env, static_cast<float>(n - 1 - i) / static_cast<float>(fade));
        out[i] = static_cast<int16_t>(v * env * amplitude);
    }
    return out;
}

void AudioClip::reflect(RecordBuilder<AudioClip>& r) {
    r.field("name", &AudioClip::name)
        .field("length", &AudioClip::length)
        .field("kind", &AudioClip::kind)
        .field("frequency", &AudioClip::frequency)
        .field("words", &AudioClip::words);
}

}  // namespace engine

#include <algorithm>
#include <cmath>

#include "engine/render/audio/Dsp.h"
#include "engine/render/audio/EffectRecipes.h"

namespace engine::recipes {

namespace {

using dsp::Biquad;
using dsp::Noise;

// One voiced call: a buzzy source gliding from `from` to `to` Hz, through two formants,
// with breath noise, shaped by a quick rise and a fall over `length` seconds.
void call(Samples& s, const Params& p, Noise& n, float at, float length, float from, float to, float formant1,
          float formant2, float breath, float wobble) {
    Biquad f1, f2, air;
    f1.set(Biquad::Type::BandPass, formant1, 1.5f, float(p.rate));
    f2.set(Biquad::Type::BandPass, formant2, 2.0f, float(p.rate));
    air.set(Biquad::Type::BandPass, 1500.0f, 0.8f, float(p.rate));
    float phase = 0.0f;
    const size_t first = size_t(at * float(p.rate));
    const size_t last = std::min(s.size(), first + size_t(length * float(p.rate)));
    for (size_t i = first; i < last; ++i) {
        const float t = float(i - first) / float(p.rate);
        const float u = t / length;
        const float f = to + (from - to) * std::exp(-4.0f * u);
        phase += f / float(p.rate);
        phase -= std::floor(phase);
        // A pulse narrower than a square: rich in the upper harmonics, like a bark.
        const float buzz = (phase < 0.3f ? 1.0f : -0.43f) * (1.0f + wobble * std::sin(dsp::kTwoPi * 28.0f * t));
        const float env = dsp::smoothstep(t / 0.012f) * std::pow(1.0f - u, 1.5f);
        s[i] += (f1.process(buzz) + 0.7f * f2.process(buzz) + breath * air.process(n.next())) * env;
    }
}

}  // namespace

Samples bark(const Params& p) {
    Samples s(p.frames, 0.0f);
    Noise n(911u + uint32_t(p.variant));
    // "Woof, woof": the second a touch lower. `frequency` is the dog's size.
    const float f = p.frequency;
    call(s, p, n, 0.0f, 0.17f, f * 1.6f, f, 900.0f, 2100.0f, 0.5f, 0.0f);
    if (float(p.frames) / float(p.rate) > 0.45f) call(s, p, n, 0.26f, 0.16f, f * 1.5f, f * 0.92f, 850.0f, 2000.0f, 0.5f, 0.0f);
    return s;
}

Samples squawk(const Params& p) {
    Samples s(p.frames, 0.0f);
    Noise n(313u + uint32_t(p.variant));
    // A penguin's honk: nasal and trembling, two calls.
    const float f = p.frequency;
    call(s, p, n, 0.0f, 0.2f, f * 1.1f, f * 0.9f, 1200.0f, 2600.0f, 0.2f, 0.35f);
    if (float(p.frames) / float(p.rate) > 0.4f) call(s, p, n, 0.24f, 0.26f, f * 1.2f, f * 0.85f, 1150.0f, 2500.0f, 0.2f, 0.35f);
    return s;
}

}  // namespace engine::recipes

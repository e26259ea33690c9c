/*
 * Builds four one-shot sounds as mono sample vectors of p.frames samples at p.rate. The coins are
 * a sum of decaying modes laid into the buffer, while the beep, horn and whoosh are computed one
 * sample at a time with an envelope over them. The coins and the whoosh seed their noise from the
 * variant, so a variant gives the same sound on each call; the horn uses it to pick a pitch, and
 * the beep ignores it.
 */
#include <algorithm>
#include <cmath>

#include "engine/render/audio/Dsp.h"
#include "engine/render/audio/EffectRecipes.h"

namespace engine::recipes {

namespace {
using dsp::Biquad;
using dsp::Noise;

float lengthOf(const Params& p) { return float(p.frames) / float(p.rate); }
}  // namespace

Samples coins(const Params& p) {
    Samples s(p.frames, 0.0f);
    Noise n(1234u + uint32_t(p.variant));
    // The till's drawer ratchets, its bell rings, and coins spill onto the counter.
    for (int k = 0; k < 7; ++k) dsp::addMode(s, p.rate, 0.009f * float(k), n.range(2500.0f, 3500.0f), 0.003f, 0.25f);
    const float bell = p.frequency;
    // The three arrays are read by the same index. A 1000 Hz bell gets partials at 1000, 2320,
    // 4250 and 6630 Hz, the higher ones quieter and shorter.
    const float ratios[] = {1.0f, 2.32f, 4.25f, 6.63f};
    const float decays[] = {0.7f, 0.4f, 0.25f, 0.15f};
    const float levels[] = {0.6f, 0.35f, 0.2f, 0.12f};
    for (int m = 0; m < 4; ++m) dsp::addMode(s, p.rate, 0.07f, bell * ratios[m], decays[m], levels[m]);
    for (int k = 0; k < 8; ++k) {
        // Start, pitch and level are drawn once because a coin's three partials share them. Adding
        // or reordering draws changes the coins that follow.
        const float at = n.range(0.12f, 0.6f);
        const float f = n.range(2500.0f, 4200.0f);
        const float a = n.range(0.12f, 0.28f);
        dsp::addMode(s, p.rate, at, f, n.range(0.08f, 0.2f), a);
        dsp::addMode(s, p.rate, at, f * 1.57f, 0.07f, a * 0.6f);
        dsp::addMode(s, p.rate, at, f * 2.31f, 0.05f, a * 0.4f);
    }
    return s;
}

Samples beep(const Params& p) {
    Samples s(p.frames, 0.0f);
    // Three short warning beeps.
    const float f = p.frequency;
    for (size_t i = 0; i < s.size(); ++i) {
        const float t = float(i) / float(p.rate);
        // Beeps start at 0, 0.18 and 0.36 s and last 0.1 s; the 0.54 s limit keeps a fourth from
        // starting.
        const float slot = std::fmod(t, 0.18f);
        if (t > 0.54f || slot > 0.1f) continue;
        // Ramps both ends over 4 ms to avoid clicks: 2 ms into a beep the gain is 0.5.
        const float edge = std::min(1.0f, std::min(slot, 0.1f - slot) / 0.004f);
        const float w = dsp::kTwoPi * f * t;
        s[i] = (std::sin(w) + 0.3f * std::sin(3.0f * w)) * edge;
    }
    return s;
}

Samples horn(const Params& p) {
    Samples s(p.frames, 0.0f);
    // A car's two-note horn as it passes: a major third, falling a little as it goes by.
    const float takes[] = {1.0f, 0.84f, 1.16f};
    // The absolute value keeps the index from going negative; variants 4 and -4 both pick 0.84.
    const float f = p.frequency * takes[std::abs(p.variant) % 3];
    const float length = lengthOf(p);
    Biquad tone, body;
    tone.set(Biquad::Type::LowPass, 2600.0f, 0.7f, float(p.rate));
    body.set(Biquad::Type::BandPass, 900.0f, 0.9f, float(p.rate));
    float a = 0.0f, b = 0.0f;
    for (size_t i = 0; i < s.size(); ++i) {
        const float t = float(i) / float(p.rate);
        // The pitch slides from full to 95% between 30% and 70% of the length, so 500 Hz ends at
        // 475 Hz.
        const float pass = 1.0f - 0.05f * dsp::smoothstep((t - 0.3f * length) / (0.4f * length));
        // Phases are accumulated instead of computed from t, so the sliding pitch never makes the
        // waves jump. The factor 1.26 is four semitones.
        a += f * pass / float(p.rate);
        b += f * 1.26f * pass / float(p.rate);
        a -= std::floor(a);
        b -= std::floor(b);
        const float v = (a < 0.5f ? 1.0f : -1.0f) + (b < 0.5f ? 0.8f : -0.8f);
        const float env = dsp::smoothstep(t / 0.02f) * (1.0f - dsp::smoothstep((t - 0.8f * length) / (0.2f * length)));
        const float x = tone.process(v);
        s[i] = (0.6f * x + body.process(x)) * env;
    }
    return s;
}

Samples whoosh(const Params& p) {
    Samples s(p.frames, 0.0f);
    Noise n(5150u + uint32_t(p.variant));
    // Air torn by a car rushing past: rising to the moment it is level, falling after.
    const float length = lengthOf(p);
    const float peak = n.range(0.35f, 0.5f) * length;
    Biquad band;
    for (size_t i = 0; i < s.size(); ++i) {
        const float t = float(i) / float(p.rate);
        // Runs from -1 at the start through 0 at the peak to 1 at the end, whichever side is
        // longer; the bell is about 0.018 at both ends.
        const float d = (t - peak) / (t < peak ? peak : (length - peak));
        const float bell = std::exp(-4.0f * d * d);
        // The filter is retuned only every 32 samples, starting with sample 0 so that it is set
        // before its first use. Its centre climbs to 2250 Hz, then drops to about 1680 Hz past the
        // peak and falls from there.
        if (i % 32 == 0) band.set(Biquad::Type::BandPass, 350.0f + 1900.0f * bell * (t < peak ? 1.0f : 0.7f), 0.9f, float(p.rate));
        s[i] = band.process(n.next()) * bell;
    }
    return s;
}

}  // namespace engine::recipes

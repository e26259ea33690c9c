/*
 * Builds crowd sounds by adding up many single voices, each with its own random pitch, timing and
 * tone. One noise generator, seeded from the variant, supplies both these choices and the clap
 * noise, so adding, removing or moving a draw changes everything after it.
 */
#include <algorithm>
#include <cmath>

#include "engine/render/audio/Dsp.h"
#include "engine/render/audio/EffectRecipes.h"

namespace engine::recipes {

namespace {
using dsp::Biquad;
using dsp::Noise;
}  // namespace

Samples applause(const Params& p) {
    Samples s(p.frames, 0.0f);
    Noise n(3141u + uint32_t(p.variant));
    const float length = float(p.frames) / float(p.rate);
    // Two dozen people, each clapping at their own pace with their own pair of hands
    // (the pitch of a clap), joining in over the first moments and tiring towards the end.
    constexpr int kPeople = 26;
    for (int k = 0; k < kPeople; ++k) {
        Biquad hands;
        hands.set(Biquad::Type::BandPass, n.range(900.0f, 2600.0f), n.range(0.8f, 1.6f), float(p.rate));
        const float pace = n.range(3.6f, 5.6f);
        const float loud = n.range(0.5f, 1.0f);
        // Each person stops 0.1 to 0.9 s before the end, so the clapping thins out. In a very
        // short clip some never clap.
        const float stop = length - n.range(0.1f, 0.9f);
        // A pace of 4 claps a second gives gaps of 0.25 s, varied by up to 15% each time so that
        // nobody claps like a machine.
        for (float t = n.range(0.0f, 0.35f); t < stop; t += (1.0f / pace) * n.range(0.85f, 1.15f)) {
            // Rises over 0.3 s, then sinks to half from the midpoint on: in a 4 s clip the level
            // is 1 at 2 s and 0.75 at 3 s.
            const float swell = dsp::smoothstep(t / 0.3f) * (1.0f - 0.5f * dsp::smoothstep((t - 0.5f * length) / (0.5f * length)));
            const size_t first = size_t(t * float(p.rate));
            // After 40 ms a clap has decayed to under half a percent, so the rest is not computed.
            const size_t last = std::min(s.size(), first + size_t(0.04f * float(p.rate)));
            for (size_t i = first; i < last; ++i) {
                const float dt = float(i - first) / float(p.rate);
                s[i] += hands.process(n.next()) * dsp::strike(dt, 0.0005f, 0.007f) * loud * swell;
            }
        }
    }
    return s;
}

Samples groan(const Params& p) {
    Samples s(p.frames, 0.0f);
    Noise n(2718u + uint32_t(p.variant));
    const float length = float(p.frames) / float(p.rate);
    // A disappointed "aww": a handful of voices sliding down, from an open "ah" to "oo".
    constexpr int kVoices = 8;
    for (int k = 0; k < kVoices; ++k) {
        Biquad f1, f2;
        dsp::OnePole tone;
        tone.set(2500.0f, float(p.rate));
        const float pitch = n.range(0.6f, 1.3f) * p.frequency;
        const float start = n.range(0.0f, 0.12f);
        const float vibrato = n.range(4.5f, 6.0f);
        float phase = n.range(0.0f, 1.0f);
        for (size_t i = size_t(start * float(p.rate)); i < s.size(); ++i) {
            const float t = float(i) / float(p.rate) - start;
            // Runs from 0 to 1 over this voice's own time; the 0.1 s floor avoids dividing by zero
            // or less in very short clips.
            const float along = std::clamp(t / std::max(0.1f, length - start), 0.0f, 1.0f);
            const float f0 = pitch * (1.0f - 0.22f * along) * (1.0f + 0.01f * std::sin(dsp::kTwoPi * vibrato * t));
            // Accumulating the phase keeps the wave continuous while the pitch falls by 22%, for
            // example from 200 to 156 Hz.
            phase += f0 / float(p.rate);
            phase -= std::floor(phase);
            const float saw = tone.process(2.0f * phase - 1.0f);
            // Retuning costs a sine and a cosine per filter, and the formants slide slowly enough
            // for every 64th sample to do.
            if (i % 64 == 0) {
                f1.set(Biquad::Type::BandPass, 700.0f - 320.0f * along, 2.0f, float(p.rate));
                f2.set(Biquad::Type::BandPass, 1100.0f - 300.0f * along, 2.5f, float(p.rate));
            }
            // Fades in over 0.15 s, holds, and from 55% of the way falls to silence at the end.
            const float env = dsp::smoothstep(t / 0.15f) * (1.0f - dsp::smoothstep((along - 0.55f) / 0.45f));
            s[i] += (f1.process(saw) + 0.6f * f2.process(saw)) * env;
        }
    }
    return s;
}

}  // namespace engine::recipes

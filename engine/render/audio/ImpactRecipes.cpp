/*
 * Builds short impact sounds by adding layers into a silent buffer: decaying tones from
 * dsp::addMode and bursts of filtered noise. Each recipe seeds its own noise from a constant and
 * the variant, so a take can be repeated exactly, and adding, removing or reordering random draws
 * changes the takes that follow from them. Levels here matter only relative to each other within a
 * sound, because EffectSynth rescales the sum.
 */
#include <algorithm>
#include <cmath>

#include "engine/render/audio/Dsp.h"
#include "engine/render/audio/EffectRecipes.h"

namespace engine::recipes {

namespace {

using dsp::Biquad;
using dsp::Noise;

float secondsOf(const Params& p, size_t i) { return float(i) / float(p.rate); }

// A burst of filtered noise from `start`, rising over `attack` and dying with `decay`.
void addNoise(Samples& s, const Params& p, Noise& n, Biquad::Type type, float freq, float q, float start,
              float attack, float decay, float amp) {
    Biquad f;
    f.set(type, freq, q, float(p.rate));
    // Frames are counted from here, so the envelope starts with the burst wherever it lies in the
    // sound.
    const size_t first = size_t(std::max(0.0f, start) * float(p.rate));
    // The burst is cut nine decays after its attack: click's 0.0002 + 9 * 0.0015 s is 657 samples
    // at 48000 Hz. A start beyond the end of the buffer leaves the loop nothing to do.
    const size_t last = std::min(s.size(), first + size_t((attack + decay * 9.0f) * float(p.rate)));
    for (size_t i = first; i < last; ++i) s[i] += f.process(n.next()) * dsp::strike(secondsOf(p, i - first), attack, decay) * amp;
}

// One knock of a wooden mallet on its block.
void knock(Samples& s, const Params& p, Noise& n, float at, float amp) {
    // The higher the mode, the sooner it dies: 70 ms at 95 Hz, 8 ms at 2650 Hz. That, with the
    // brief noise of the contact, makes it sound like wood instead of a bell.
    dsp::addMode(s, p.rate, at, 95.0f, 0.07f, 0.35f * amp);
    dsp::addMode(s, p.rate, at, 190.0f, 0.05f, 0.5f * amp);
    dsp::addMode(s, p.rate, at, 560.0f, 0.03f, 0.35f * amp);
    dsp::addMode(s, p.rate, at, 1320.0f, 0.018f, 0.25f * amp);
    dsp::addMode(s, p.rate, at, 2650.0f, 0.008f, 0.15f * amp);
    addNoise(s, p, n, Biquad::Type::LowPass, 3000.0f, 0.7f, at, 0.0003f, 0.002f, 0.8f * amp);
}

}  // namespace

Samples click(const Params& p) {
    Samples s(p.frames, 0.0f);
    Noise n(11u + uint32_t(p.variant));
    // The one recipe here that follows the clip's frequency: 440 Hz gives a 924 Hz tick over a
    // longer 352 Hz body.
    dsp::addMode(s, p.rate, 0.0f, p.frequency * 2.1f, 0.004f, 0.6f);
    dsp::addMode(s, p.rate, 0.0f, p.frequency * 0.8f, 0.012f, 0.4f);
    addNoise(s, p, n, Biquad::Type::HighPass, 2500.0f, 0.7f, 0.0f, 0.0002f, 0.0015f, 0.5f);
    return s;
}

Samples gavel(const Params& p) {
    Samples s(p.frames, 0.0f);
    Noise n(23u + uint32_t(p.variant));
    // Two raps and, in every other take, a third: the hammer falls.
    const int raps = 2 + (p.variant % 2);
    // Raps fall at 0.02, 0.26 and, with three, 0.50 s; the last is the loudest.
    for (int k = 0; k < raps; ++k) knock(s, p, n, 0.02f + 0.24f * float(k), k == raps - 1 ? 1.0f : 0.8f);
    return s;
}

Samples crash(const Params& p) {
    Samples s(p.frames, 0.0f);
    Noise n(101u + 7919u * uint32_t(p.variant));
    dsp::addMode(s, p.rate, 0.0f, n.range(60.0f, 95.0f), 0.12f, 0.9f);
    // The body: bright at the hit, duller as it settles.
    Biquad body;
    for (size_t i = 0; i < s.size(); ++i) {
        const float t = secondsOf(p, i);
        // The cut-off slides from 6600 Hz at the hit to about 2800 Hz after 0.12 s, and on towards
        // 600 Hz.
        body.set(Biquad::Type::LowPass, 600.0f + 6000.0f * std::exp(-t / 0.12f), 0.8f, float(p.rate));
        s[i] += body.process(n.next()) * dsp::strike(t, 0.001f, 0.18f) * 0.8f;
    }
    // Sheet metal: a few panels ringing, and a rattle of smaller hits after the first.
    for (int k = 0; k < 7; ++k) {
        dsp::addMode(s, p.rate, n.range(0.0f, 0.04f), n.range(300.0f, 3200.0f), n.range(0.08f, 0.35f), n.range(0.1f, 0.3f));
    }
    for (int k = 0; k < 3; ++k) {
        // The noise and the tone share this moment, so each pair is heard as a single hit.
        const float at = n.range(0.1f, 0.35f);
        addNoise(s, p, n, Biquad::Type::BandPass, n.range(800.0f, 2500.0f), 1.0f, at, 0.001f, 0.03f, 0.35f);
        dsp::addMode(s, p.rate, at, n.range(500.0f, 2500.0f), 0.06f, 0.12f);
    }
    // Every other take breaks a light: glass tinkling down.
    if (p.variant % 2 == 1) {
        for (int k = 0; k < 12; ++k) {
            dsp::addMode(s, p.rate, n.range(0.02f, 0.45f), n.range(3500.0f, 8000.0f), n.range(0.04f, 0.12f), n.range(0.04f, 0.1f));
        }
    }
    return s;
}

Samples explosion(const Params& p) {
    Samples s(p.frames, 0.0f);
    Noise n(4242u + uint32_t(p.variant));
    Biquad rumble;
    float phase = 0.0f;
    for (size_t i = 0; i < s.size(); ++i) {
        const float t = secondsOf(p, i);
        // The boom drops from 55 Hz towards 28 Hz, passing about 38 Hz at 0.4 s.
        const float f = 28.0f + 27.0f * std::exp(-t / 0.4f);
        // The phase is summed step by step because the frequency keeps changing; sin(2 pi f t)
        // with a moving f would give the wrong pitch.
        phase += dsp::kTwoPi * f / float(p.rate);
        s[i] += std::sin(phase) * dsp::strike(t, 0.005f, 0.45f) * 0.9f;
        rumble.set(Biquad::Type::LowPass, 150.0f + 2500.0f * std::exp(-t / 0.25f), 0.7f, float(p.rate));
        s[i] += rumble.process(n.next()) * dsp::strike(t, 0.01f, 0.8f) * 0.9f;
    }
    // Debris crackling, thinning out.
    for (int k = 0; k < 40; ++k) {
        // Squaring the draw crowds the debris towards the blast: a draw of 0.5 lands at 0.425 s,
        // where a straight one would land at 0.8 s. The exp(-at) below also makes late pieces
        // quieter.
        const float at = 0.05f + std::pow(n.range(0.0f, 1.0f), 2.0f) * 1.5f;
        dsp::addMode(s, p.rate, at, n.range(800.0f, 3000.0f), 0.01f, n.range(0.05f, 0.2f) * std::exp(-at));
    }
    return s;
}

Samples pickup(const Params& p) {
    Samples s(p.frames, 0.0f);
    Noise n(77u + uint32_t(p.variant));
    dsp::addMode(s, p.rate, 0.0f, 150.0f, 0.04f, 0.6f);
    addNoise(s, p, n, Biquad::Type::LowPass, 1500.0f, 0.7f, 0.0f, 0.001f, 0.02f, 0.5f);
    // A little lift: a soft rising blip.
    float phase = 0.0f;
    for (size_t i = 0; i < s.size(); ++i) {
        const float t = secondsOf(p, i) - 0.03f;
        // The blip lasts from 0.03 to 0.17 s and climbs from 420 to 784 Hz. Its half-sine envelope
        // is zero at both ends, so it enters and leaves without a click.
        if (t < 0.0f || t > 0.14f) continue;
        phase += dsp::kTwoPi * (420.0f + 2600.0f * t) / float(p.rate);
        s[i] += std::sin(phase) * std::sin(std::numbers::pi_v<float> * t / 0.14f) * 0.3f;
    }
    return s;
}

Samples drop(const Params& p) {
    Samples s(p.frames, 0.0f);
    Noise n(88u + uint32_t(p.variant));
    // The object lands, then bounces once 90 ms later at 0.4 of the strength.
    for (const float at : {0.0f, 0.09f}) {
        const float a = at == 0.0f ? 1.0f : 0.4f;
        dsp::addMode(s, p.rate, at, 90.0f, 0.09f, 0.7f * a);
        dsp::addMode(s, p.rate, at, 210.0f, 0.05f, 0.35f * a);
        addNoise(s, p, n, Biquad::Type::LowPass, 900.0f, 0.7f, at, 0.001f, 0.05f, 0.6f * a);
    }
    return s;
}

Samples stepHard(const Params& p) {
    Samples s(p.frames, 0.0f);
    Noise n(501u + 131u * uint32_t(p.variant));
    // The heel on stone, then the sole scuffing after it.
    addNoise(s, p, n, Biquad::Type::HighPass, 1500.0f, 0.7f, 0.0f, 0.0003f, 0.004f, 0.7f);
    dsp::addMode(s, p.rate, 0.0f, n.range(160.0f, 230.0f), 0.02f, 0.6f);
    // The scuff starts 12 ms after the heel, with its pitch drawn anew for each take.
    addNoise(s, p, n, Biquad::Type::BandPass, n.range(2000.0f, 3200.0f), 0.7f, 0.012f, 0.01f, 0.03f, 0.35f);
    return s;
}

Samples stepSoft(const Params& p) {
    Samples s(p.frames, 0.0f);
    Noise n(601u + 137u * uint32_t(p.variant));
    // Grass and earth: a soft thud under a crunch of tiny grains.
    dsp::addMode(s, p.rate, 0.0f, n.range(80.0f, 110.0f), 0.03f, 0.4f);
    // Fourteen grains of a few milliseconds are scattered over the first 90 ms; they may overlap.
    for (int k = 0; k < 14; ++k) {
        addNoise(s, p, n, Biquad::Type::BandPass, n.range(800.0f, 3000.0f), 1.2f, n.range(0.0f, 0.09f), 0.001f, 0.005f,
                 n.range(0.2f, 0.5f));
    }
    Biquad soften;
    soften.set(Biquad::Type::LowPass, 4000.0f, 0.7f, float(p.rate));
    // Filters the finished mix in place, thud included, so a layer added after this would keep its
    // hard edge.
    for (float& v : s) v = soften.process(v);
    return s;
}

}  // namespace engine::recipes

/*
 * Synthesises a hover engine sample by sample from three oscillators that share one gliding pitch,
 * plus filtered noise for the air. Phases are kept between render() calls, so blocks join
 * smoothly.
 */
#include <algorithm>
#include <cmath>

#include "engine/render/audio/Dsp.h"
#include "engine/render/audio/LiveSounds.h"

namespace engine {

namespace {

using dsp::Biquad;

// A hover engine: two slightly detuned buzzes and a sub tone under a low-pass that
// opens with speed, a slow wobble, and the air rushing past.
class HumVoice : public LiveSound {
public:
    HumVoice(int rate, float base, unsigned seed) : rate_(float(rate)), base_(base), noise_(seed) {
        pitch_.set(4.0f, rate_);
        pitch_.reset(1.0f);
        rolling_.set(4.0f, rate_);
        air_.set(Biquad::Type::BandPass, 1500.0f, 0.7f, rate_);
    }

    void render(float* out, int frames, const LiveControls& c) override {
        const float target = std::isfinite(c.pitch) ? std::clamp(c.pitch, 0.0f, 3.0f) : 1.0f;
        for (int i = 0; i < frames; ++i) {
            const float p = pitch_.process(target);
            const float r = rolling_.process(std::clamp(c.rolling, 0.0f, 1.0f));
            // The cut-off runs from 500 Hz at rest to 2000 Hz at full speed. The first sample sets
            // it, since count_ starts at 0.
            if (count_++ % 32 == 0) tone_.set(Biquad::Type::LowPass, 500.0f + 1500.0f * r, 1.2f, rate_);
            const float f = base_ * p;
            a_ += f / rate_;
            // The second buzz runs 0.7% sharp, so at 100 Hz the pair beats 0.7 times a second.
            b_ += f * 1.007f / rate_;
            sub_ += 0.5f * f / rate_;
            wobble_ += 7.0f / rate_;
            // Phases must stay within 0..1: the sawtooth below is drawn straight from them.
            for (float* ph : {&a_, &b_, &sub_, &wobble_}) *ph -= std::floor(*ph);
            const float buzz = (2.0f * a_ - 1.0f) + (2.0f * b_ - 1.0f);
            float v = 0.35f * tone_.process(buzz) + 0.4f * std::sin(dsp::kTwoPi * sub_);
            // Volume dips to 0.85 and back seven times a second; the air is added afterwards and
            // does not wobble.
            v *= 1.0f - 0.15f * (0.5f + 0.5f * std::sin(dsp::kTwoPi * wobble_));
            v += 0.25f * r * air_.process(noise_.next());
            out[i] = v * 0.5f;
        }
    }

private:
    float rate_;
    float base_;
    dsp::Noise noise_;
    dsp::OnePole pitch_, rolling_;
    Biquad tone_, air_;
    float a_ = 0.0f, b_ = 0.0f, sub_ = 0.0f, wobble_ = 0.0f;
    unsigned count_ = 0;
};

}  // namespace

std::unique_ptr<LiveSound> makeHumVoice(int rate, float base, unsigned seed) {
    return std::make_unique<HumVoice>(rate, base, seed);
}

}  // namespace engine

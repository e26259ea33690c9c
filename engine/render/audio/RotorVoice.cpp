/*
 * Synthesises a helicopter sample by sample from one smoothed power value, which sets the blade
 * rate, the turbine's pitch and the levels of the whine and the wash. A wrapping blade phase
 * restarts a decaying envelope, and that envelope shapes filtered noise and a low sine into the
 * slap. All running state lives in the voice, so successive render calls carry on without a break.
 */
#include <algorithm>
#include <cmath>

#include "engine/render/audio/Dsp.h"
#include "engine/render/audio/LiveSounds.h"

namespace engine {

namespace {

using dsp::Biquad;

// A helicopter: the slap of each passing blade, the turbine's whine above it and the
// wash of air, all rising with the engine's power.
class RotorVoice : public LiveSound {
public:
    RotorVoice(int rate, float bladeRate, unsigned seed) : rate_(float(rate)), blades_(bladeRate), noise_(seed) {
        power_.set(1.5f, rate_);  // a rotor spools up slowly
        load_.set(4.0f, rate_);
        slap_.set(Biquad::Type::LowPass, 600.0f, 0.9f, rate_);
        wash_.set(Biquad::Type::LowPass, 1200.0f, 0.7f, rate_);
        // Per-sample factor that lets the slap fall to 1/e of its level in 30 ms at any sample
        // rate.
        slapDecay_ = std::exp(-1.0f / (0.03f * rate_));
    }

    void render(float* out, int frames, const LiveControls& c) override {
        // std::clamp would let a NaN through, so a non-finite pitch counts as engine off.
        const float target = std::isfinite(c.pitch) ? std::clamp(c.pitch, 0.0f, 1.5f) : 0.0f;
        for (int i = 0; i < frames; ++i) {
            const float p = power_.process(target);
            const float l = load_.process(std::clamp(c.load, 0.0f, 1.0f));
            // With bladeRate 12 and power 1 the phase wraps 12 times a second, one slap per wrap;
            // the 55 Hz thump restarts there so that its sine begins from zero.
            phase_ += blades_ * p / rate_;
            if (phase_ >= 1.0f) {
                phase_ -= 1.0f;
                slapEnv_ = 0.7f + 0.3f * l;
                thump_ = 0.0f;
            }
            slapEnv_ *= slapDecay_;
            thump_ += 55.0f / rate_;
            float v = slapEnv_ * (0.7f * slap_.process(noise_.next()) * 2.0f + 0.5f * std::sin(dsp::kTwoPi * thump_));
            turbine_ += 2800.0f * p / rate_;
            turbine_ -= std::floor(turbine_);
            v += 0.05f * p * (std::sin(dsp::kTwoPi * turbine_) + 0.5f * std::sin(dsp::kTwoPi * 1.5f * turbine_));
            v += 0.2f * p * (0.5f + 0.5f * l) * wash_.process(noise_.next());
            // Fades the whole voice out as power drops below 0.2, so a stopped rotor is silent.
            out[i] = v * dsp::smoothstep(p / 0.2f) * 0.6f;
        }
    }

private:
    float rate_;
    float blades_;
    dsp::Noise noise_;
    dsp::OnePole power_, load_;
    Biquad slap_, wash_;
    float phase_ = 0.0f, slapEnv_ = 0.0f, slapDecay_ = 0.0f, thump_ = 0.0f, turbine_ = 0.0f;
};

}  // namespace

std::unique_ptr<LiveSound> makeRotorVoice(int rate, float bladeRate, unsigned seed) {
    return std::make_unique<RotorVoice>(rate, bladeRate, seed);
}

}  // namespace engine

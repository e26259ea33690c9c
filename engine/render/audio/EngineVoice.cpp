/*
 * Synthesises a running vehicle sample by sample. Each firing restarts a decaying pulse, which
 * passes through a low-pass and two exhaust resonances; knock, whine, tyres and track clanks are
 * mixed in after that. The controls glide towards their targets on every sample, while filters and
 * decays are recomputed only every kRetune samples from the glided values. All phases and
 * envelopes live in the object, so consecutive render() calls join without a seam.
 */
#include <algorithm>
#include <cmath>

#include "engine/render/audio/Dsp.h"
#include "engine/render/audio/LiveSounds.h"

namespace engine {

namespace {

using dsp::Biquad;

struct Build {
    float jitter;        // how unevenly the cylinders fire
    float body1, body2;  // resonances of the exhaust, Hz
    float noise;         // combustion noise in each firing
    float clatter;       // diesel knock
    float tracks;        // a tracked vehicle's clanking
};

// Indexed by the `build` argument, which the constructor clamps to 0..2; a new row stays out of
// reach until that clamp is widened.
constexpr Build kBuilds[] = {
    {0.08f, 110.0f, 420.0f, 0.25f, 0.0f, 0.0f},   // a car's or truck's petrol engine
    {0.18f, 80.0f, 300.0f, 0.35f, 0.35f, 0.3f},   // a tank's diesel on tracks
    {0.12f, 180.0f, 900.0f, 0.4f, 0.0f, 0.0f},    // a small single
};

constexpr int kRetune = 32;  // samples between filter retunings

// A combustion engine: a train of firing pulses at the rate the revs give, each
// ringing the exhaust's resonances, brighter and harder under load; the tyres' roar
// and squeal on top.
class EngineVoice : public LiveSound {
public:
    EngineVoice(int rate, float idleFiring, int build, unsigned seed)
        : rate_(float(rate)), idle_(idleFiring), b_(kBuilds[std::clamp(build, 0, 2)]), noise_(seed) {
        for (dsp::OnePole* c : {&pitch_, &load_, &rolling_, &skid_}) c->set(6.0f, rate_);
        // The voice begins at its own pitch instead of gliding there from somewhere else.
        pitch_.reset(1.0f);
        body1_.set(Biquad::Type::BandPass, b_.body1, 1.2f, rate_);
        body2_.set(Biquad::Type::BandPass, b_.body2, 1.5f, rate_);
        dc_.set(Biquad::Type::HighPass, 30.0f, 0.7f, rate_);
        knock_.set(Biquad::Type::BandPass, 2500.0f, 1.0f, rate_);
        clank_.set(Biquad::Type::BandPass, 1800.0f, 3.0f, rate_);
    }

    void render(float* out, int frames, const LiveControls& c) override {
        const float pitchTarget = std::isfinite(c.pitch) ? std::clamp(c.pitch, 0.0f, 8.0f) : 1.0f;
        for (int i = 0; i < frames; ++i) {
            const float p = pitch_.process(pitchTarget);
            const float l = load_.process(std::clamp(c.load, 0.0f, 1.0f));
            const float r = rolling_.process(std::clamp(c.rolling, 0.0f, 1.0f));
            const float k = skid_.process(std::clamp(c.skid, 0.0f, 1.0f));
            // count_ starts at 0, so the first sample ever rendered sets the decays and the
            // filters that retune() owns before they are used.
            if (count_++ % kRetune == 0) retune(p, l, r);

            // phase_ counts in firings: at 30 firings a second and 48000 Hz it wraps every 1600
            // samples.
            const float firing = idle_ * p;
            phase_ += firing / rate_;
            if (phase_ >= 1.0f) {
                phase_ -= 1.0f;
                // The jitter varies how strong each firing is, not when it comes; load raises the
                // base strength from 0.55 to 1.
                pulse_ = (0.55f + 0.45f * l) * (1.0f + b_.jitter * noise_.next());
                knockEnv_ = 1.0f;
            }
            pulse_ *= pulseDecay_;
            knockEnv_ *= knockDecay_;
            const float x = pulse_ * (1.0f + b_.noise * noise_.next());
            const float shaped = tone_.process(x);
            float v = 0.6f * shaped + 0.9f * body1_.process(shaped) + 0.5f * body2_.process(shaped);
            v += b_.clatter * knockEnv_ * knock_.process(noise_.next()) * (0.4f + 0.6f * l);
            // The whine is a faint sine at eight times the firing rate, so it follows the revs; it
            // is silent without load.
            whine_ += 8.0f * firing / rate_;
            whine_ -= std::floor(whine_);
            v += 0.03f * l * std::min(p, 3.0f) * std::sin(dsp::kTwoPi * whine_);
            // Fades the engine out as the pitch nears 0. The tyres are added after this, so a
            // vehicle coasting with its engine stopped is still heard.
            v = dc_.process(v) * dsp::smoothstep(p / 0.3f);

            // The tyres: a roar that grows with speed, a squeal when they slide.
            v += 0.25f * std::pow(r, 1.2f) * road_.process(noise_.next());
            squeal_ += (1100.0f + 150.0f * squealWobble_.process(noise_.next())) / rate_;
            squeal_ -= std::floor(squeal_);
            v += 0.3f * k * std::sin(dsp::kTwoPi * squeal_);
            // Only a build with tracks clanks, from 2 to 16 times a second: at half speed, 2 + 14
            // * 0.5 = 9.
            if (b_.tracks > 0.0f && r > 0.01f) {
                tread_ += (2.0f + 14.0f * r) / rate_;
                if (tread_ >= 1.0f) {
                    tread_ -= 1.0f;
                    clankEnv_ = 1.0f;
                }
                clankEnv_ *= clankDecay_;
                v += b_.tracks * r * clankEnv_ * clank_.process(noise_.next()) * 3.0f;
            }
            out[i] = v * 0.5f;
        }
    }

private:
    void retune(float p, float l, float r) {
        // Decay is tied to the firing rate, so a pulse falls to e^-6, about 0.0025, by the next
        // firing at any revs. The floor of 1 keeps the factor below 1 with the engine stopped; at
        // 0 the last pulse would never die.
        const float firing = std::max(1.0f, idle_ * p);
        pulseDecay_ = std::exp(-6.0f * firing / rate_);
        knockDecay_ = std::exp(-1.0f / (0.003f * rate_));
        clankDecay_ = std::exp(-1.0f / (0.008f * rate_));
        // Opens with both revs and load: 700 Hz at pitch 1 without load, 3400 Hz at pitch 3 and
        // above under full load.
        tone_.set(Biquad::Type::LowPass, 400.0f + 3000.0f * (0.3f + 0.7f * l) * std::min(p, 3.0f) / 3.0f, 0.9f, rate_);
        road_.set(Biquad::Type::LowPass, 200.0f + 900.0f * r, 0.7f, rate_);
        squealWobble_.set(40.0f, rate_);
    }

    float rate_;
    float idle_;
    Build b_;
    dsp::Noise noise_;
    dsp::OnePole pitch_, load_, rolling_, skid_, squealWobble_;
    Biquad tone_, body1_, body2_, dc_, knock_, road_, clank_;
    float phase_ = 0.0f, pulse_ = 0.0f, pulseDecay_ = 0.0f;
    float knockEnv_ = 0.0f, knockDecay_ = 0.0f;
    float whine_ = 0.0f, squeal_ = 0.0f;
    float tread_ = 0.0f, clankEnv_ = 0.0f, clankDecay_ = 0.0f;
    unsigned count_ = 0;
};

}  // namespace

std::unique_ptr<LiveSound> makeEngineVoice(int rate, float idleFiring, int build, unsigned seed) {
    return std::make_unique<EngineVoice>(rate, idleFiring, build, seed);
}

}  // namespace engine

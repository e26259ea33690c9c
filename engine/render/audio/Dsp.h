#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

// Small building blocks of the sound synthesisers: noise, filters, envelopes. Each is
// a few lines of state, cheap enough to run per sample inside the mixer.
namespace engine::dsp {

constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;

// White noise in -1..1, the same series for the same seed.
class Noise {
public:
    explicit Noise(uint32_t seed = 0x9E3779B9u) : state_(seed ? seed : 1u) {}
    float next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return float(state_ >> 8) * (2.0f / 16777216.0f) - 1.0f;
    }
    // Uniform in lo..hi.
    float range(float lo, float hi) { return lo + (hi - lo) * (next() * 0.5f + 0.5f); }

private:
    uint32_t state_;
};

// A two-pole filter (the audio cookbook's forms), retunable between samples.
class Biquad {
public:
    enum class Type { LowPass, HighPass, BandPass };

    void set(Type type, float freq, float q, float rate) {
        const float f = std::clamp(freq, 10.0f, 0.45f * rate);
        const float w = kTwoPi * f / rate;
        const float cw = std::cos(w), alpha = std::sin(w) / (2.0f * std::max(q, 0.05f));
        float b0, b1, b2;
        switch (type) {
            case Type::LowPass: b0 = (1 - cw) / 2, b1 = 1 - cw, b2 = (1 - cw) / 2; break;
            case Type::HighPass: b0 = (1 + cw) / 2, b1 = -(1 + cw), b2 = (1 + cw) / 2; break;
            default: b0 = alpha, b1 = 0, b2 = -alpha; break;  // 0 dB at the centre
        }
        const float a0 = 1 + alpha;
        b0_ = b0 / a0, b1_ = b1 / a0, b2_ = b2 / a0;
        a1_ = -2 * cw / a0, a2_ = (1 - alpha) / a0;
    }
    float process(float x) {
        const float y = b0_ * x + z1_;
        z1_ = b1_ * x - a1_ * y + z2_;
        z2_ = b2_ * x - a2_ * y;
        return y;
    }

private:
    float b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
    float z1_ = 0, z2_ = 0;
};

// A one-pole low-pass: cheap smoothing of noise and of control values.
class OnePole {
public:
    void set(float freq, float rate) { a_ = 1.0f - std::exp(-kTwoPi * std::max(freq, 1.0f) / rate); }
    float process(float x) { return y_ += (x - y_) * a_; }
    float value() const { return y_; }
    void reset(float v) { y_ = v; }

private:
    float a_ = 1.0f;
    float y_ = 0.0f;
};

// A struck mode: a sine that starts at full level and dies away with time constant
// `decay` seconds, as a tapped piece of wood or metal rings.
inline float mode(float t, float freq, float decay) {
    return t < 0.0f ? 0.0f : std::sin(kTwoPi * freq * t) * std::exp(-t / decay);
}

// A rise over `attack` seconds and an exponential fall after it.
inline float strike(float t, float attack, float decay) {
    if (t < 0.0f) return 0.0f;
    if (t < attack) return t / attack;
    return std::exp(-(t - attack) / decay);
}

// Adds a struck mode to `out` from `start` seconds on, by the two-term recurrence of a
// decaying sine (no sine or exponential per sample), until it has died away.
template <class Buffer>
void addMode(Buffer& out, int rate, float start, float freq, float decay, float amp) {
    if (freq <= 0.0f || freq >= 0.5f * float(rate) || decay <= 0.0f) return;
    const double w = double(kTwoPi) * freq / rate;
    const double r = std::exp(-1.0 / (double(decay) * rate));
    const double c = 2.0 * r * std::cos(w);
    // The two samples before the first, so that the mode starts at amp·sin(w).
    double y1 = 0.0, y2 = -double(amp) * std::sin(w) / r;
    const size_t first = size_t(std::max(0.0f, start) * float(rate));
    const size_t last = std::min(out.size(), first + size_t(decay * 9.2f * float(rate)));  // e^-9.2 ≈ 1e-4
    for (size_t i = first; i < last; ++i) {
        const double y = c * y1 - r * r * y2;
        out[i] += float(y);
        y2 = y1;
        y1 = y;
    }
}

inline float smoothstep(float x) {
    x = std::clamp(x, 0.0f, 1.0f);
    return x * x * (3.0f - 2.0f * x);
}

}  // namespace engine::dsp

/*
 * Computes easing curves as pure functions of progress, and lists their names for reflection.
 * Progress at or beyond either end is answered before a curve is chosen, so the formulas only see
 * values strictly between 0 and 1.
 */
#include "engine/media/Ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

constexpr float kBack = 1.70158f;
constexpr float kBackInOut = kBack * 1.525f;

// Four parabolas joined where they reach 1. Each shift of `t` centres a piece on its lowest point,
// and the added constant is that point's height. For t = 0.5 the second piece applies: t becomes
// about -0.045 and the result is 0.765625.
float outBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1.0f / d) return n * t * t;
    if (t < 2.0f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

}  // namespace

float applyEase(Ease ease, float t) {
    if (!(t > 0.0f)) return 0.0f;  // also catches NaN
    // Returning the ends directly also spares them float rounding, such as the cosine of pi / 2
    // not coming out as exactly 0.
    if (t >= 1.0f) return 1.0f;
    constexpr float pi = std::numbers::pi_v<float>;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InSine: return 1.0f - std::cos(t * pi / 2.0f);
        case Ease::OutSine: return std::sin(t * pi / 2.0f);
        case Ease::InOutSine: return -(std::cos(pi * t) - 1.0f) / 2.0f;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return 1.0f - (1.0f - t) * (1.0f - t);
        // The InOut curves run an ease-in up to the middle and its mirror image after it. Here
        // 0.25 gives 0.125, 0.75 gives 0.875, and the halves meet at 0.5.
        case Ease::InOutQuad: return t < 0.5f ? 2.0f * t * t : 1.0f - std::pow(-2.0f * t + 2.0f, 2.0f) / 2.0f;
        case Ease::InCubic: return t * t * t;
        case Ease::OutCubic: return 1.0f - std::pow(1.0f - t, 3.0f);
        case Ease::InOutCubic: return t < 0.5f ? 4.0f * t * t * t : 1.0f - std::pow(-2.0f * t + 2.0f, 3.0f) / 2.0f;
        case Ease::InBack: return (kBack + 1.0f) * t * t * t - kBack * t * t;
        case Ease::OutBack: {
            // `u` runs from -1 to 0; the result peaks at about 1.1 near t = 0.58 and then settles
            // back to 1.
            const float u = t - 1.0f;
            return 1.0f + (kBack + 1.0f) * u * u * u + kBack * u * u;
        }
        case Ease::InOutBack:
            return t < 0.5f
                       ? (std::pow(2.0f * t, 2.0f) * ((kBackInOut + 1.0f) * 2.0f * t - kBackInOut)) / 2.0f
                       : (std::pow(2.0f * t - 2.0f, 2.0f) * ((kBackInOut + 1.0f) * (t * 2.0f - 2.0f) + kBackInOut) + 2.0f) /
                             2.0f;
        case Ease::InBounce: return 1.0f - outBounce(1.0f - t);
        case Ease::OutBounce: return outBounce(t);
        case Ease::InOutBounce:
            return t < 0.5f ? (1.0f - outBounce(1.0f - 2.0f * t)) / 2.0f : (1.0f + outBounce(2.0f * t - 1.0f)) / 2.0f;
    }
    // Reached only by a value outside the enumerators, which then behaves as Linear.
    return t;
}

// The names follow the declaration order of the enumerators, so a name's index equals its value. A
// new curve needs the same place in both lists.
std::vector<std::string> EnumNames<Ease>::names() {
    return {"Linear",    "InSine",   "OutSine", "InOutSine", "InQuad",    "OutQuad",
            "InOutQuad", "InCubic",  "OutCubic", "InOutCubic", "InBack",  "OutBack",
            "InOutBack", "InBounce", "OutBounce", "InOutBounce"};
}

}  // namespace engine

/*
 * Turns an item's rarity and random draw into a weight, and a weight into whole prices. The caller
 * must add up all weights before calling of, which divides by their sum.
 */
#include "game/bidding/PriceShare.h"

#include <cmath>
#include <limits>

namespace game {

int32_t PriceShare::roundHalfEven(float x) {
    if (!std::isfinite(x)) return 0;
    const float lower = std::floor(x);
    const float diff = x - lower;
    float r = lower;
    if (diff > 0.5f) {
        r = lower + 1.0f;
    } else if (diff == 0.5f) {
        // Reads evenness from the lower neighbour: -2.5 has the odd lower neighbour -3, so it goes
        // up to -2.
        r = std::fmod(lower, 2.0f) == 0.0f ? lower : lower + 1.0f;
    }
    // A price beyond the cash range cannot be paid out; clamp rather than overflow.
    constexpr float hi = static_cast<float>(std::numeric_limits<int32_t>::max());
    constexpr float lo = static_cast<float>(std::numeric_limits<int32_t>::min());
    // As a float the maximum rounds up to 2^31, so equality must clamp too.
    if (r >= hi) return std::numeric_limits<int32_t>::max();
    if (r <= lo) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(r);
}

float PriceShare::weight(ItemRarity rarity, float r) {
    const float k = rarity == ItemRarity::Rare ? 2.0f : 1.0f;
    return k * (0.75f + 0.5f * r);
}

PriceShare PriceShare::of(float total, float w, float weightSum) {
    PriceShare p;
    if (weightSum <= 0.0f) return p;
    p.market = roundHalfEven(total * (w / weightSum));
    // Taken from the rounded market price: 10 gives 2.5, so profit 2 and selling 12.
    p.profit = roundHalfEven(static_cast<float>(p.market) * 0.25f);
    // Added in 64 bits, since a market price near the maximum plus a quarter would overflow.
    const int64_t sum = int64_t{p.market} + int64_t{p.profit};
    constexpr int64_t top = std::numeric_limits<int32_t>::max();
    p.selling = static_cast<int32_t>(sum > top ? top : sum);
    return p;
}

}  // namespace game

#pragma once

#include <cstdint>

#include "game/bidding/ItemRarity.h"

namespace game {

// How the final bid is shared out over the loaded items. Kept apart from the component
// so the arithmetic (single precision, halves to even) can be checked on its own.
struct PriceShare {
    int32_t market = 0;
    int32_t profit = 0;
    int32_t selling = 0;

    // Nearest whole number, a half going to the even neighbour (2.5 -> 2, 3.5 -> 4).
    static int32_t roundHalfEven(float x);
    // The share weight of one item for a draw r in [0, 1): 0.75..1.25, doubled when rare.
    static float weight(ItemRarity rarity, float r);
    // The prices of an item of weight w out of a weight sum W when `total` is shared out:
    // market = total * w / W, profit = a quarter of market, both rounded as above.
    static PriceShare of(float total, float w, float weightSum);
};

}  // namespace game

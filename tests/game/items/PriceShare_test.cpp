#include <gtest/gtest.h>

#include <numeric>
#include <vector>

#include "game/bidding/PriceShare.h"

using game::ItemRarity;
using game::PriceShare;

namespace {

TEST(PriceShareTest, RoundsHalvesToEven) {
    struct Case {
        float in;
        int32_t out;
    };
    const Case cases[] = {
        {0.5f, 0},   {1.5f, 2},   {2.5f, 2},     {3.5f, 4},     {-0.5f, 0},  {-1.5f, -2},
        {-2.5f, -2}, {2.49f, 2},  {2.51f, 3},    {199.6f, 200}, {0.0f, 0},   {7.0f, 7},
    };
    for (const Case& c : cases) EXPECT_EQ(PriceShare::roundHalfEven(c.in), c.out) << c.in;
}

TEST(PriceShareTest, ProfitIsAQuarterOfMarketRoundedToEven) {
    struct Case {
        float total;
        int32_t market, profit, selling;
    };
    // One item takes the whole total, so market == total and only the profit rounds.
    const Case cases[] = {
        {2.0f, 2, 0, 2},     // 0.5 -> 0
        {6.0f, 6, 2, 8},     // 1.5 -> 2
        {10.0f, 10, 2, 12},  // 2.5 -> 2
        {14.0f, 14, 4, 18},  // 3.5 -> 4
        {200.0f, 200, 50, 250},
        {0.0f, 0, 0, 0},
    };
    for (const Case& c : cases) {
        const PriceShare p = PriceShare::of(c.total, 1.0f, 1.0f);
        EXPECT_EQ(p.market, c.market) << c.total;
        EXPECT_EQ(p.profit, c.profit) << c.total;
        EXPECT_EQ(p.selling, c.selling) << c.total;
    }
}

TEST(PriceShareTest, WeightsSpanAQuarterEitherSideAndRareDoubles) {
    EXPECT_FLOAT_EQ(PriceShare::weight(ItemRarity::Common, 0.0f), 0.75f);
    EXPECT_FLOAT_EQ(PriceShare::weight(ItemRarity::Common, 0.5f), 1.0f);
    EXPECT_NEAR(PriceShare::weight(ItemRarity::Common, 0.9999999f), 1.25f, 1e-6f);
    EXPECT_FLOAT_EQ(PriceShare::weight(ItemRarity::Rare, 0.0f), 1.5f);
    EXPECT_FLOAT_EQ(PriceShare::weight(ItemRarity::Rare, 0.5f), 2.0f);
}

TEST(PriceShareTest, SharesAddUpToTheBidAndRareTakesTwice) {
    // Four common items and one rare at the middle draw: the rare one weighs 2 of 6.
    const std::vector<float> w = {1.0f, 1.0f, 1.0f, 1.0f, 2.0f};
    const float sum = std::accumulate(w.begin(), w.end(), 0.0f);
    std::vector<PriceShare> shares;
    for (float wi : w) shares.push_back(PriceShare::of(1200.0f, wi, sum));
    EXPECT_EQ(shares[0].market, 200);
    EXPECT_EQ(shares[4].market, 400);
    EXPECT_EQ(shares[4].selling, 500);

    // Uneven weights: each market rounds on its own, so the total is off by at most half
    // a unit per item.
    const std::vector<float> uneven = {0.8f, 1.1f, 1.23f, 2.3f, 0.97f};
    const float usum = std::accumulate(uneven.begin(), uneven.end(), 0.0f);
    int marketSum = 0;
    for (float wi : uneven) marketSum += PriceShare::of(1000.0f, wi, usum).market;
    EXPECT_LE(std::abs(marketSum - 1000), 2);
}

TEST(PriceShareTest, NoWeightOrAHugeBidStaysInRange) {
    const PriceShare none = PriceShare::of(1000.0f, 1.0f, 0.0f);
    EXPECT_EQ(none.market, 0);
    EXPECT_EQ(none.selling, 0);
    const PriceShare huge = PriceShare::of(3.0e9f, 1.0f, 1.0f);
    EXPECT_EQ(huge.market, INT32_MAX);
    EXPECT_EQ(huge.selling, INT32_MAX);  // clamped, not wrapped negative
}

}  // namespace

/*
 * Checks a seeded generator at the ends of its ranges, where rounding and overflow would show.
 * Fixed seeds make the draws repeatable, while the two static helpers take a raw draw or a unit
 * value directly and so can be tested on exact inputs.
 */
#include <algorithm>
#include <climits>
#include <cstdint>
#include <map>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Random.h"

using engine::Random;

TEST(RandomTest, IntRangeExcludesMaxAndReachesEveryOtherValue) {
    struct Case {
        int32_t min, max;
    };
    for (const Case c : {Case{0, 3}, Case{-2, 2}, Case{7, 8}}) {
        SCOPED_TRACE(testing::Message() << "[" << c.min << ", " << c.max << ")");
        Random r(42);
        std::map<int32_t, int> seen;
        for (int i = 0; i < 10000; ++i) ++seen[r.range(c.min, c.max)];
        // The map is sorted, so its first and last keys are the smallest and largest draws. For
        // [-2, 2) they are -2 and 1, and four distinct keys prove there is no gap.
        EXPECT_EQ(seen.begin()->first, c.min);
        EXPECT_EQ(seen.rbegin()->first, c.max - 1);
        EXPECT_EQ(static_cast<int64_t>(seen.size()), int64_t{c.max} - c.min);
    }
}

TEST(RandomTest, IntRangeHandlesEmptyAndFullSpans) {
    Random r(7);
    EXPECT_EQ(r.range(5, 5), 5);
    EXPECT_EQ(r.range(5, 1), 5);
    bool negative = false, positive = false;
    for (int i = 0; i < 1000; ++i) {
        // The span is 4294967295, more than a signed 32-bit difference can hold.
        const int32_t v = r.range(INT32_MIN, INT32_MAX);
        EXPECT_LT(v, INT32_MAX);
        negative |= v < 0;
        positive |= v > 0;
    }
    EXPECT_TRUE(negative && positive) << "the span overflowed 32 bits";
}

TEST(RandomTest, UnitMappingIncludesBothEnds) {
    struct Case {
        uint32_t draw;
        float unit;
    };
    for (const Case c : {Case{0u, 0.0f}, Case{0xFFFFFFFFu, 1.0f}, Case{0x80000000u, 0.5f}}) {
        EXPECT_EQ(Random::unitFromDraw(c.draw), c.unit) << c.draw;
    }
}

TEST(RandomTest, FloatRangeGivesItsEndsExactlyAndNeverLeavesThem) {
    struct Case {
        float min, max;
    };
    // Pairs where min + (max - min) in float misses max by a step one way or the other.
    const Case cases[] = {{0.3f, 0.6f}, {0.1f, 0.7f}, {-3.3f, 7.9f}, {1e-8f, 1.0f}, {5.0f, -2.5f}};
    for (const Case c : cases) {
        SCOPED_TRACE(testing::Message() << c.min << " .. " << c.max);
        EXPECT_EQ(Random::rangeFromUnit(c.min, c.max, 0.0f), c.min);
        EXPECT_EQ(Random::rangeFromUnit(c.min, c.max, 1.0f), c.max);
        const float lo = std::min(c.min, c.max), hi = std::max(c.min, c.max);
        // Takes the 4095 largest draws, whose unit values lie at or just below 1, where rounding
        // could step past max. The pair 5 to -2.5 runs downwards, hence the sorted bounds.
        for (uint32_t d = 0xFFFFFFFFu; d > 0xFFFFF000u; --d) {
            const float v = Random::rangeFromUnit(c.min, c.max, Random::unitFromDraw(d));
            ASSERT_GE(v, lo);
            ASSERT_LE(v, hi);
        }
    }
}

TEST(RandomTest, SameSeedGivesTheSameSequence) {
    auto draw = [](Random& r) {
        std::vector<float> out;
        for (int i = 0; i < 50; ++i) {
            out.push_back(static_cast<float>(r.range(0, 1000)));
            out.push_back(r.range(-1.0f, 1.0f));
            out.push_back(r.value());
        }
        return out;
    };
    Random a(123), b(123), c(124);
    const auto first = draw(a);
    EXPECT_EQ(first, draw(b));
    EXPECT_NE(first, draw(c));
    // By now a has given 150 values, so an equal result shows that seed() discards its progress.
    a.seed(123);
    EXPECT_EQ(draw(a), first) << "reseeding starts the sequence again";
}

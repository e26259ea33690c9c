#include <gtest/gtest.h>

#include <chrono>

#include "game/items/SaleClock.h"

using game::SaleClock;
using namespace std::chrono_literals;

namespace {

TEST(SaleClockTest, AskingRangeAndDuration) {
    struct Case {
        int32_t ask, cost, max;
        float seconds;
    };
    const Case cases[] = {
        {250, 200, 300, 15.0f},  // the price pricing gives: market plus a quarter
        {300, 200, 300, 20.0f},
        {200, 200, 300, 10.0f},
        {150, 200, 300, 10.0f},  // below market: the ratio is clamped, not negative
        {400, 200, 300, 20.0f},
        {4, 3, 4, 20.0f},        // half of an odd price rounds down
        {1, 1, 1, 10.0f},        // empty range: a plain 10 s, never an undefined length
        {0, 0, 0, 10.0f},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SaleClock::maxSellValue(c.cost), c.max) << c.cost;
        EXPECT_FLOAT_EQ(SaleClock::duration(c.ask, c.cost), c.seconds) << c.ask << " of " << c.cost;
    }
}

TEST(SaleClockTest, StoredStartIsTicksSinceYearOneFlaggedUtc) {
    const SaleClock::TimePoint unixEpoch{};
    // 621355968000000000 ticks to 1970, plus bit 62.
    EXPECT_EQ(SaleClock::toStoredText(unixEpoch), "5233041986427387904");

    const auto t = std::chrono::system_clock::from_time_t(1798000000) + 1234567us;
    const auto back = SaleClock::fromStoredText(SaleClock::toStoredText(t));
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(std::chrono::duration_cast<std::chrono::microseconds>(*back - t).count(), 0);
}

TEST(SaleClockTest, UnreadableStoredStartIsRefused) {
    for (const char* text : {"", "abc", "12x", " 5233041986427387904", "99999999999999999999",
                             "9223372036854775807"}) {
        EXPECT_FALSE(SaleClock::fromStoredText(text).has_value()) << '"' << text << '"';
    }
}

TEST(SaleClockTest, RemainingTimeCountsTheWallClock) {
    const auto start = std::chrono::system_clock::from_time_t(1798000000);
    struct Case {
        std::chrono::milliseconds later;
        float duration;
        double remaining;
    };
    const Case cases[] = {
        {0ms, 15.0f, 15.0},
        {5000ms, 15.0f, 10.0},        // closed for less than the sale
        {15000ms, 15.0f, 0.0},        // ends exactly now
        {3600000ms, 20.0f, -3580.0},  // closed for an hour: long over
        {-60000ms, 15.0f, 15.0},      // clock turned back: never longer than the sale
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(SaleClock::remaining(start, start + c.later, c.duration), c.remaining, 1e-6)
            << c.later.count() << " ms";
    }
}

}  // namespace

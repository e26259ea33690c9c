#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Clock.h"

namespace game {

// The arithmetic of a timed online sale: its length from the asking price, and the
// stored form of its wall-clock start. The start is kept as a signed 64-bit date value,
// the count of 100 ns ticks since 0001-01-01 00:00 UTC with bit 62 set to mark UTC, in
// decimal text, so a save written by any earlier build reads back the same.
class SaleClock {
public:
    using TimePoint = engine::Clock::TimePoint;

    // Highest asking price: the market price and half of it again, rounded down.
    static int32_t maxSellValue(int32_t itemCost);
    // 10 s at the market price up to 20 s at the highest asking price. An empty price
    // range (a market price of 0 or 1) asks for no premium, so it lasts the 10 s of a
    // sale at the market price rather than an undefined length.
    static float duration(int32_t itemSellValue, int32_t itemCost);

    static int64_t toStored(TimePoint t);
    static std::string toStoredText(TimePoint t);
    // Empty when the text is not a decimal date value of the form above.
    static std::optional<TimePoint> fromStoredText(std::string_view text);

    // Seconds of the sale still to run at `now`. Never more than the whole duration: a
    // start that lies in the future (the device clock was turned back) does not make the
    // sale longer than it was set to last.
    static double remaining(TimePoint start, TimePoint now, float duration);
};

}  // namespace game

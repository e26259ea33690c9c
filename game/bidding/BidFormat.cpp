/*
 * Turns bid amounts and countdown times into display text, and an amount in words into a spoken
 * and a captioned variant.
 */
#include "game/bidding/BidFormat.h"

#include <cmath>
#include <cstdio>

namespace game {

std::string BidFormat::number(float amount) {
    // Seven significant digits is what a single-precision amount can hold.
    char buf[48];
    std::snprintf(buf, sizeof buf, "%.7g", static_cast<double>(amount));
    return buf;
}

std::string BidFormat::money(float amount) { return "$" + number(amount); }

BidFormat::Spoken BidFormat::spoken(const std::string& words, const std::string& after) {
    if (after.empty()) return {words + "$", words + " dollars"};
    return {words + "$ " + after, words + " dollars, " + after};
}

std::string BidFormat::twoDigits(int value) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d", value);
    return buf;
}

// Rounding up keeps "1 sec" on screen until the time is used up: 0.2 gives 1, while 0 or a
// slightly negative overshoot gives 0.
std::string BidFormat::seconds(float remaining) {
    const double up = std::ceil(static_cast<double>(remaining));
    const long shown = up > 0.0 ? static_cast<long>(up) : 0L;
    return std::to_string(shown) + " sec";
}

}  // namespace game

/*
 * Spells whole numbers in English by taking off thousands, then hundreds, then the rest, and
 * reduces a float bid to an integer that can be spelled this way. NumberToWords deals with the
 * sign and passes the magnitude to wordsOf, which calls itself for the count of thousands and of
 * hundreds.
 */
#include "game/bidding/NumberToWords.h"

#include <array>
#include <cmath>
#include <limits>

namespace game {

namespace {

constexpr std::array<const char*, 20> kUnits = {
    "zero",    "one",     "two",       "three",    "four",     "five",    "six",
    "seven",   "eight",   "nine",      "ten",      "eleven",   "twelve",  "thirteen",
    "fourteen", "fifteen", "sixteen",  "seventeen", "eighteen", "nineteen"};
constexpr std::array<const char*, 10> kTens = {"",      "",      "twenty",  "thirty", "forty",
                                               "fifty", "sixty", "seventy", "eighty", "ninety"};

std::string withoutOuterSpaces(const std::string& s) {
    const auto first = s.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    const auto last = s.find_last_not_of(' ');
    return s.substr(first, last - first + 1);
}

// Words of a non-negative amount; unsigned so the magnitude of the most negative
// 64-bit value is still representable.
std::string wordsOf(uint64_t n) {
    if (n == 0) return "zero";
    std::string words;
    if (n >= 1000) {
        // The thousands count may itself reach 1000 or more: 1234567 recurses with 1234 and goes
        // on with 567.
        words += wordsOf(n / 1000) + " thousand ";
        n %= 1000;
    }
    if (n >= 100) {
        words += wordsOf(n / 100) + " hundred ";
        n %= 100;
    }
    if (n > 0) {
        // So 1005 reads "one thousand and five", but 5 alone is just "five".
        if (!words.empty()) words += "and ";
        if (n < 20) {
            words += kUnits[n];
        } else {
            words += kTens[n / 10];
            if (n % 10 != 0) words += std::string(" ") + kUnits[n % 10];
        }
    }
    // Round amounts still carry the space after the scale word: 2000 arrives here as "two thousand
    // ".
    return withoutOuterSpaces(words);
}

}  // namespace

std::string NumberToWords(int64_t n) {
    // Unsigned subtraction avoids the signed overflow that negating the most negative value would
    // cause.
    if (n < 0) return "minus " + wordsOf(0 - static_cast<uint64_t>(n));
    return wordsOf(static_cast<uint64_t>(n));
}

int64_t WholePartOfBid(float bid) {
    if (std::isnan(bid)) return 0;
    // 2^63 is exactly representable as a float; anything at or beyond it would overflow.
    constexpr float limit = 9223372036854775808.0f;
    if (bid >= limit) return std::numeric_limits<int64_t>::max();
    if (bid <= -limit) return std::numeric_limits<int64_t>::min();
    return static_cast<int64_t>(std::trunc(bid));
}

}  // namespace game

/*
 * Pins down the wording of whole amounts with a table of numbers and phrases, then checks the two
 * places where plain integer arithmetic or a cast would break: the lowest int64_t and float bids
 * that no integer can hold.
 */
#include "game/bidding/NumberToWords.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

namespace {

struct WordsCase {
    int64_t n;
    const char* words;
};

TEST(NumberToWords, ReadsAmountsAsTheAuctioneerSaysThem) {
    // "and" joins the hundreds to what follows them, but after a thousand it appears only when the
    // rest is below one hundred: 1005 has it there, while 1250 has it inside "two hundred and
    // fifty".
    const WordsCase cases[] = {
        {0, "zero"},
        {7, "seven"},
        {13, "thirteen"},
        {20, "twenty"},
        {42, "forty two"},
        {100, "one hundred"},
        {105, "one hundred and five"},
        {342, "three hundred and forty two"},
        {1000, "one thousand"},
        {1005, "one thousand and five"},
        {1250, "one thousand two hundred and fifty"},
        {20000, "twenty thousand"},
        {999999, "nine hundred and ninety nine thousand nine hundred and ninety nine"},
        // No word for millions.
        {1000000, "one thousand thousand"},
        {-42, "minus forty two"},
        {-1000, "minus one thousand"},
    };
    for (const WordsCase& c : cases) EXPECT_EQ(game::NumberToWords(c.n), c.words) << c.n;
}

TEST(NumberToWords, MostNegativeAmountDoesNotOverflow) {
    // The lowest int64_t has no positive counterpart in its own type, so simply negating it would
    // overflow.
    const std::string words = game::NumberToWords(std::numeric_limits<int64_t>::min());
    EXPECT_EQ(words.rfind("minus ", 0), 0u);
    EXPECT_EQ(words.find("minus", 1), std::string::npos);
}

TEST(WholePartOfBid, DropsTheFractionTowardZeroAndSurvivesWildValues) {
    EXPECT_EQ(game::WholePartOfBid(250.5f), 250);
    EXPECT_EQ(game::WholePartOfBid(-3.7f), -3);
    // Casting NaN or an infinity to an integer is undefined in C++, so fixed results are expected.
    EXPECT_EQ(game::WholePartOfBid(std::nanf("")), 0);
    EXPECT_EQ(game::WholePartOfBid(std::numeric_limits<float>::infinity()), std::numeric_limits<int64_t>::max());
    EXPECT_EQ(game::WholePartOfBid(-std::numeric_limits<float>::infinity()), std::numeric_limits<int64_t>::min());
}

}  // namespace

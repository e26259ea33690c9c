/*
 * Checks how words of a scenario script become numbers, typed values and colours, and how values
 * are printed back in messages. Parsers answer with an empty result for text they reject, so most
 * tests pair accepted spellings with near misses. Accepted forms are deliberately narrow, and the
 * limits differ between the parsers for numbers, 32-bit integers and counts.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "app/headless/scenario/Literals.h"

namespace literals = frontend::literals;

namespace {

TEST(Literals, NumbersAreDecimalWithOptionalSignAndFractionOnly) {
    const std::pair<const char*, double> good[] = {
        {"0", 0.0}, {"42", 42.0}, {"-3", -3.0}, {"+2", 2.0}, {"0.25", 0.25}, {"-.5", -0.5}, {".5", 0.5},
        {"1234567.125", 1234567.125},
    };
    for (const auto& [text, value] : good) {
        const auto n = literals::number(text);
        ASSERT_TRUE(n.has_value()) << text;
        // Exact comparison is sound here, since each value in the table, such as 0.25 or
        // 1234567.125, has an exact binary form.
        EXPECT_EQ(*n, value) << text;
    }
    // Each of these would pass a lenient parser and turn a typo into a silent value.
    for (const char* bad : {"", "-", "+", ".", "5.", "1e3", "0x10", "nan", "inf", "1,5", "--1", "1.2.3", " 1", "1 "}) {
        EXPECT_FALSE(literals::number(bad).has_value()) << "'" << bad << "'";
    }
}

TEST(Literals, WholeNumbersRejectFractionsAndOverflow) {
    EXPECT_EQ(literals::int32("-2147483648"), INT32_MIN);
    EXPECT_EQ(literals::int32("2147483647"), INT32_MAX);
    EXPECT_FALSE(literals::int32("2147483648"));
    EXPECT_FALSE(literals::int32("2.5"));
    // A fraction of zero is still a whole number here, whereas count below takes digits alone and
    // rejects "1.0" and "+1".
    EXPECT_EQ(literals::int32("3.0"), 3);
    EXPECT_EQ(literals::count("60"), 60u);
    // The last entry is larger than 64 bits can hold and must be refused, not wrapped.
    for (const char* bad : {"-1", "+1", "1.0", "", "99999999999999999999"}) {
        EXPECT_FALSE(literals::count(bad)) << bad;
    }
}

TEST(Literals, ValuesKeepTheirKindAndQuotedWordsAreAlwaysText) {
    using frontend::ScenarioToken;
    // The token's second field says whether the word was quoted. Quoting turns 7 and true into
    // texts, while an unquoted word that is neither number nor boolean gives the empty
    // alternative.
    EXPECT_EQ(literals::value(ScenarioToken{"7", false, 1}), engine::Value(int32_t{7}));
    EXPECT_EQ(literals::value(ScenarioToken{"0.5", false, 1}), engine::Value(0.5f));
    EXPECT_EQ(literals::value(ScenarioToken{"true", false, 1}), engine::Value(true));
    EXPECT_EQ(literals::value(ScenarioToken{"true", true, 1}), engine::Value(std::string("true")));
    EXPECT_EQ(literals::value(ScenarioToken{"7", true, 1}), engine::Value(std::string("7")));
    EXPECT_TRUE(std::holds_alternative<std::monostate>(literals::value(ScenarioToken{"word", false, 1})));
}

TEST(Literals, ColoursAreSixOrEightHexDigitsAndPrintWithAlpha) {
    const auto red = literals::colour("#ff0000");
    ASSERT_TRUE(red);
    EXPECT_EQ(red->rgba, glm::vec4(1.0f, 0.0f, 0.0f, 1.0f));
    // Six digits mean fully opaque; the flag records whether the script gave an alpha itself.
    EXPECT_FALSE(red->alpha);
    const auto clear = literals::colour("#00FF0080");
    ASSERT_TRUE(clear);
    EXPECT_TRUE(clear->alpha);
    EXPECT_FLOAT_EQ(clear->rgba.a, 128.0f / 255.0f);
    for (const char* bad : {"", "#", "FF0000", "#FF00", "#FF00000", "#FF0000F", "#GG0000", "#FF 000", "#+F0000"}) {
        EXPECT_FALSE(literals::colour(bad)) << "'" << bad << "'";
    }
    // 0.5 * 255 = 127.5 is rounded up to 128, which is 80 in hexadecimal.
    EXPECT_EQ(literals::formatColour({1.0f, 0.5f, 0.0f, 1.0f}), "#FF8000FF");
    // Channels outside 0 to 1 are clamped and NaN prints as 00; 0.2 * 255 = 51 is hexadecimal 33.
    EXPECT_EQ(literals::formatColour({2.0f, -1.0f, NAN, 0.2f}), "#FF000033");
}

TEST(Literals, MessagesShowValuesAsAScriptWouldWriteThem) {
    EXPECT_EQ(literals::quoted("say \"hi\"\\\n"), R"("say \"hi\"\\\n")");
    EXPECT_EQ(literals::formatFloat(0.1f), "0.1");
    // Enough digits to read back as the same float, and no more: 0.1f stays "0.1" while a third
    // needs eight.
    EXPECT_EQ(literals::formatFloat(1.0f / 3.0f), "0.33333334");
}

}  // namespace

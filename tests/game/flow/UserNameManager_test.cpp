/*
 * Checks the age parser against a table of typed texts: surrounding spaces are accepted, while
 * signs, fractions, trailing letters and numbers too large for 32 bits give no age.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "game/flow/UserNameManager.h"

namespace {

struct AgeCase {
    const char* typed;
    std::optional<int32_t> age;
};

TEST(UserNameManagerTest, OnlyWholeNumbersAboveZeroAreAges) {
    const AgeCase cases[] = {
        {"25", 25},       {" 7 ", 7},       {"120", 120},     {"0", std::nullopt},   {"-3", std::nullopt},
        {"abc", std::nullopt}, {"", std::nullopt}, {"   ", std::nullopt}, {"12abc", std::nullopt},
        {"2.5", std::nullopt}, {"+5", std::nullopt}, {"99999999999", std::nullopt},
    };
    for (const auto& c : cases) {
        // Quotes make blank texts visible in a failure.
        EXPECT_EQ(game::UserNameManager::parseAge(c.typed), c.age) << '"' << c.typed << '"';
    }
}

}  // namespace

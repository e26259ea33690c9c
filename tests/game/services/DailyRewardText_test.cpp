/*
 * Checks the countdown text of the daily reward panel and the conversion between date-time text
 * and a number of seconds. Parsing and formatting are tested as inverses, and text in another form
 * must give no value.
 */
#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>

#include "game/services/DailyRewardPanel.h"
#include "game/services/LocalDateTime.h"

using game::DailyRewardPanel;
using game::LocalDateTime;

TEST(DailyRewardCountdown, ShowsTwoDigitsAndNeverNegative) {
    // Fractions are cut, not rounded: 86399.5 stays at 23:59:59. A full day reads 24:00:00, so the
    // hours do not wrap to zero.
    const struct {
        float seconds;
        const char* text;
    } cases[] = {
        {86399.5f, "23:59:59"}, {86400.0f, "24:00:00"}, {3661.0f, "01:01:01"},
        {59.99f, "00:00:59"},   {0.0f, "00:00:00"},     {-0.01f, "00:00:00"},
        // What a broken save could leave in the countdown.
        {std::numeric_limits<float>::infinity(), "00:00:00"},
        {-std::numeric_limits<float>::infinity(), "00:00:00"},
        {std::numeric_limits<float>::quiet_NaN(), "00:00:00"},
    };
    for (const auto& c : cases) EXPECT_EQ(DailyRewardPanel::countdownText(c.seconds), c.text) << c.seconds;
}

TEST(LocalDateTime, TextRoundTripsIncludingTheEarliestMoment) {
    // Includes a leap day and the last second before 1970.
    for (const char* text : {"2026-12-22 10:00:00", "0001-01-01 00:00:00", "2028-02-29 23:59:59", "1969-12-31 23:59:59"}) {
        const std::optional<int64_t> t = LocalDateTime::parse(text);
        ASSERT_TRUE(t) << text;
        EXPECT_EQ(LocalDateTime::format(*t), text);
    }
    EXPECT_EQ(LocalDateTime::parse("0001-01-01 00:00:00"), LocalDateTime::kEarliest);
    EXPECT_EQ(*LocalDateTime::parse("2026-12-23 10:00:00") - *LocalDateTime::parse("2026-12-22 10:00:00"), 86400);
}

TEST(LocalDateTime, RefusesTextThatIsNotADateTime) {
    // A month 13 or a 30 February must be refused, not carried over into a later date.
    for (const char* text : {"", "yesterday", "2026-13-01 00:00:00", "2026-02-30 00:00:00", "2026-12-22 24:00:00",
                             "2026-12-22 10:00:00 trailing", "2026-12-22", "12/22/2026 10:00:00 AM"}) {
        EXPECT_FALSE(LocalDateTime::parse(text)) << text;
    }
}

TEST(LocalDateTime, WholeDaysNeverCountABackwardClock) {
    EXPECT_EQ(LocalDateTime::wholeDays(86399), 0);
    EXPECT_EQ(LocalDateTime::wholeDays(86400), 1);
    EXPECT_EQ(LocalDateTime::wholeDays(3 * 86400 + 5), 3);
    // A clock set back by two days gives a negative number, so it cannot pass for days gone by.
    EXPECT_EQ(LocalDateTime::wholeDays(-86400 * 2), -2);
}

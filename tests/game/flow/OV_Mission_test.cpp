#include "game/flow/OV_Mission.h"

#include <gtest/gtest.h>

#include "game/services/AdsManager.h"

using game::OV_Mission;

namespace {

TEST(OV_Mission, CountdownShowsMinutesSecondsAndHundredthsOfOneSecondMore) {
    struct Case {
        float left;
        const char* shown;
    };
    const Case cases[] = {
        {2.5f, "00:03:50"}, {0.0f, "00:01:00"}, {59.0f, "01:00:00"}, {44.25f, "00:45:25"},
        {599.0f, "10:00:00"},
        // A frame can overshoot zero; the display never goes negative.
        {-1.5f, "00:00:00"},
        // Nor does a time far too long for the display wrap round.
        {1e12f, "166666:40:00"},
    };
    for (const Case& c : cases) EXPECT_EQ(OV_Mission::FormatCountdown(c.left), c.shown) << c.left;
}

TEST(OV_Mission, RemoteIntervalIsReadAsSecondsWithASafeFallback) {
    EXPECT_EQ(OV_Mission::IntervalSeconds(nullptr), 60.0f);
    struct Case {
        const char* text;
        float seconds;
    };
    const Case cases[] = {
        {"45", 45.0f}, {"30.5", 30.5f}, {" 20", 20.0f},
        // Text that is not a number of seconds must still give a countdown that ends.
        {"", 60.0f}, {"soon", 60.0f}, {"inf", 60.0f}, {"nan", 60.0f}, {"-5", 0.0f},
        // A remote value of years would show a countdown no clock face holds.
        {"999999999999", 86400.0f}, {"86400", 86400.0f},
    };
    for (const Case& c : cases) {
        game::AdsManager ads;
        ads.TimerValue = c.text;
        EXPECT_EQ(OV_Mission::IntervalSeconds(&ads), c.seconds) << '"' << c.text << '"';
    }
}

}  // namespace

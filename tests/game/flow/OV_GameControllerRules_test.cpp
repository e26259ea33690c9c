/*
 * Checks the controller's rules as plain functions, with no scene or runtime: text for counters
 * and clocks, level progress, the speed display, and entering and leaving vehicles. Most tests
 * loop over a table of inputs and expected results, chosen around the edges where a rule changes.
 * Only the choice of the next level depends on outside state, a random generator that the test
 * passes in with a fixed seed.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <ctime>
#include <set>

#include "engine/core/Random.h"
#include "game/flow/GameControllerRules.h"

namespace gc = game::gcrules;

namespace {

// std::tm counts months from 0 and years from 1900, so the default December 2026 is stored as 11
// and 126. The fields not set here, such as the weekday, stay zero.
std::tm at(int hour, int minute, int second, int day = 22, int month = 12, int year = 2026) {
    std::tm t{};
    t.tm_hour = hour;
    t.tm_min = minute;
    t.tm_sec = second;
    t.tm_mday = day;
    t.tm_mon = month - 1;
    t.tm_year = year - 1900;
    return t;
}

// The padding applies to the digits alone: -3 becomes "-03", with the sign in front of them.
TEST(GameControllerRules, CountersShowAtLeastTwoDigits) {
    const struct {
        int value;
        const char* text;
    } cases[] = {{0, "00"}, {7, "07"}, {12, "12"}, {123, "123"}, {-3, "-03"}};
    for (const auto& c : cases) EXPECT_EQ(gc::twoDigits(c.value), c.text) << c.value;
    EXPECT_EQ(gc::auctionCountText(7), "07 / 100");
    EXPECT_EQ(gc::auctionCountText(100), "100 / 100");
}

// Fractions are cut off, not rounded: 61.9 is one minute and 1.9 seconds and shows "01:01".
TEST(GameControllerRules, CountdownShowsWholeMinutesAndSeconds) {
    const struct {
        float left;
        const char* text;
    } cases[] = {{599.0f, "09:59"}, {600.0f, "10:00"}, {15.0f, "00:15"}, {0.0f, "00:00"}, {61.9f, "01:01"}};
    for (const auto& c : cases) EXPECT_EQ(gc::countdownText(c.left), c.text) << c.left;
}

// Hour 0 shows as 12 AM and hour 12 as 12 PM; later hours lose 12, so 13:30:59 reads "01:30:59
// PM".
TEST(GameControllerRules, ClockIsTwelveHourWithDesignator) {
    const struct {
        std::tm time;
        const char* text;
    } cases[] = {{at(0, 5, 0), "12:05:00 AM"}, {at(9, 3, 7), "09:03:07 AM"}, {at(12, 0, 0), "12:00:00 PM"},
                 {at(13, 30, 59), "01:30:59 PM"}, {at(23, 59, 59), "11:59:59 PM"}};
    for (const auto& c : cases) EXPECT_EQ(gc::clockText(c.time), c.text);
    // The day comes before the month, so this is 3 January.
    EXPECT_EQ(gc::dateText(at(0, 0, 0, 3, 1, 2027)), "03/01/2027");
}

TEST(GameControllerRules, OnlyTheHighestUnlockedLevelUnlocksAnother) {
    // stored counts levels from 1 and current from 0, so the highest unlocked level is being
    // played when stored equals current + 1, as with 3 and 2.
    const struct {
        int stored, current, playable;
        bool unlocks;
    } cases[] = {
        {3, 2, 6, true},   // the highest unlocked level
        {3, 0, 6, false},  // an earlier level
        {6, 5, 6, true},   // the last level unlocks the "all done" value 7
        {7, 6, 6, false},  // never past playable + 1
        {1, 0, 0, false},  // no playable levels
    };
    for (const auto& c : cases) {
        EXPECT_EQ(gc::unlocksNextLevel(c.stored, c.current, c.playable), c.unlocks)
            << c.stored << "/" << c.current << "/" << c.playable;
    }
}

TEST(GameControllerRules, NextLevelIsTheNextWhileOneIsLockedElseRandomShortOfTheLast) {
    engine::Random random(7);
    // Level index 2 is the third level and three are unlocked, so index 3 is the one that follows.
    EXPECT_EQ(gc::nextLevelIndex(2, 3, 6, random), 3);
    EXPECT_EQ(gc::nextLevelIndex(0, 1, 6, random), 1);

    std::set<int> picked;
    // The stored value 7 exceeds the 6 playable levels, so the choice is random. 200 draws are
    // enough for this seed to hit each of 0 to 4, and the last index, 5, must not turn up.
    for (int i = 0; i < 200; ++i) {
        const auto next = gc::nextLevelIndex(5, 7, 6, random);  // all unlocked
        ASSERT_TRUE(next.has_value());
        picked.insert(*next);
    }
    EXPECT_EQ(picked, (std::set<int>{0, 1, 2, 3, 4}));

    // With one playable level there is nothing short of the last to draw from, so index 0 is the
    // answer; with no levels at all there is no answer.
    EXPECT_EQ(gc::nextLevelIndex(0, 2, 1, random), 0);
    EXPECT_FALSE(gc::nextLevelIndex(0, 1, 0, random).has_value());
}

// The fill is the speed divided by 150 and held between 0 and 1, so 200 gives 1 and -50 gives 0.
// The colour passed in comes back at 200 and -60, which lie outside the coloured bands, while -50
// is still white and 150 already red.
TEST(GameControllerRules, SpeedBarFillsToOneFiftyAndColoursByBand) {
    const engine::Color blue{0, 0, 1, 1};
    const struct {
        float kmh;
        float fill;
        engine::Color colour;
    } cases[] = {
        {0.0f, 0.0f, {1, 1, 1, 1}},   {50.0f, 1.0f / 3.0f, {1, 1, 1, 1}}, {-50.0f, 0.0f, {1, 1, 1, 1}},
        {50.5f, 50.5f / 150.0f, {0, 1, 0, 1}}, {125.0f, 125.0f / 150.0f, {0, 1, 0, 1}},
        {150.0f, 1.0f, {1, 0, 0, 1}}, {200.0f, 1.0f, blue},  {-60.0f, 0.0f, blue},
    };
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(gc::speedBarFill(c.kmh), c.fill) << c.kmh;
        EXPECT_EQ(gc::speedBarColor(c.kmh, blue), c.colour) << c.kmh;
    }
}

// The sign is dropped and the rest rounded to the nearest whole number, with 72.5 going up to 73.
// A speed that is not a number reads as 0.
TEST(GameControllerRules, TheSpeedReadoutIsWholeKilometresAnHourEitherWay) {
    const struct {
        float kmh;
        const char* text;
    } cases[] = {{0.0f, "0 km/h"}, {72.4f, "72 km/h"}, {72.5f, "73 km/h"}, {-12.0f, "12 km/h"},
                 {std::nanf(""), "0 km/h"}};
    for (const auto& c : cases) EXPECT_EQ(gc::speedReadout(c.kmh), c.text) << c.kmh;
}

// Both limits count as slow enough; half a kilometre an hour beyond either one does not.
TEST(GameControllerRules, VehiclesLetThePlayerOutBetweenMinusTenAndTen) {
    const struct {
        float kmh;
        bool allowed;
    } cases[] = {{0.0f, true}, {10.0f, true}, {-10.0f, true}, {10.5f, false}, {-10.5f, false}};
    for (const auto& c : cases) EXPECT_EQ(gc::vehicleSlowEnoughToLeave(c.kmh), c.allowed) << c.kmh;
}

// The ids sit at the edges of each group. An id outside the groups, negative ones included, gives
// an empty name and no error.
TEST(GameControllerRules, EnterEventsByVehicleId) {
    const struct {
        int id;
        const char* event;
    } cases[] = {{0, "GC_Truck_Enter_Free"}, {2, "GC_Truck_Enter_Free"}, {3, ""}, {14, ""},
                 {15, "GC_Tank_Enter_Free"}, {16, "GC_QuadBike_Enter_Free"}, {18, "GC_QuadBike_Enter_Free"},
                 {19, ""}, {-1, ""}};
    for (const auto& c : cases) EXPECT_EQ(gc::vehicleEnterEvent(c.id), c.event) << c.id;
}

// Each flag says whether that point is clear, and the result is an index. With all of them blocked
// the first is still returned, so there is always a place to get out.
TEST(GameControllerRules, ExitPointIsTheFirstClearOneOrElseTheFirst) {
    EXPECT_EQ(gc::chooseExitPoint({true, true, true}), 0u);
    EXPECT_EQ(gc::chooseExitPoint({false, true, true}), 1u);
    EXPECT_EQ(gc::chooseExitPoint({false, false, true}), 2u);
    EXPECT_EQ(gc::chooseExitPoint({false, false, false}), 0u);
}

}  // namespace

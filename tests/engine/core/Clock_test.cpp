/*
 * Pins down how the clock reads and writes ISO 8601 text and how its time moves. Parsing either
 * gives an exact UTC instant or nothing. A simulated clock is driven by advanceReal() for frames
 * and advance() for jumps, while a system clock follows real time and takes only the jumps. The
 * two differ at the end of the range: a jump past it is refused, a frame step stops at it.
 */
#include <chrono>
#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Clock.h"

using engine::Clock;

namespace {
Clock::TimePoint utc(long unixSeconds) { return std::chrono::system_clock::from_time_t(unixSeconds); }
}  // namespace

TEST(ClockTest, ParsesIsoTimesIntoUtc) {
    struct Case {
        const char* text;
        double unixSeconds;
    };
    // An offset is subtracted to reach UTC: 12:00 at +02:00 and 04:30 at -05:30 are both 10:00Z.
    // Text with no zone is read as UTC.
    const Case cases[] = {
        {"2026-12-22T10:00:00Z", 1797933600.0},
        {"2026-12-22T10:00:00", 1797933600.0},
        {"2026-12-22T10:00:00.25Z", 1797933600.25},
        {"2026-12-22T12:00:00+02:00", 1797933600.0},
        {"2026-12-22T04:30:00-05:30", 1797933600.0},
        {"2028-02-29T00:00:00Z", 1835395200.0},
        {"1970-01-01T00:00:00Z", 0.0},
        {"2200-12-31T23:59:59Z", 7289654399.0},
    };
    for (const Case& c : cases) {
        const auto t = Clock::parseIso8601(c.text);
        ASSERT_TRUE(t.has_value()) << c.text;
        EXPECT_DOUBLE_EQ(std::chrono::duration<double>(t->time_since_epoch()).count(), c.unixSeconds) << c.text;
    }
}

TEST(ClockTest, RefusesTimesThatDoNotExist) {
    // The range applies to the UTC instant, not the written date: 2200-12-31T23:30 at -01:00 is
    // 00:30 on 1 January 2201, so it is refused.
    for (const char* text : {"", "tomorrow", "2026-13-01T00:00:00Z", "2026-00-10T00:00:00Z", "2026-02-30T00:00:00Z",
                             "2027-02-29T00:00:00Z", "2026-04-31T00:00:00Z", "2026-12-22T24:00:00Z",
                             "2026-12-22T10:60:00Z", "2026-12-22T10:00:00+0200", "2026-12-22T10:00:00Zjunk",
                             "2026-12-22 10:00:00Z",
                             // Beyond the years the clock holds, or not a time at all.
                             "9999-12-31T00:00:00Z", "1969-12-31T23:59:59Z", "2200-12-31T23:30:00-01:00",
                             "2026-12-22T10:00:nan", "2026-12-22T10:00:nanZ", "2026-12-22T10:00:infZ",
                             "2026-12-22T10:00:00+99:99", "2026-12-22T10:00:00+12:60"}) {
        EXPECT_EQ(Clock::parseIso8601(text), std::nullopt) << text;
    }
}

TEST(ClockTest, FormatsWhatItParses) {
    const auto t = Clock::parseIso8601("2026-12-22T10:00:00Z");
    ASSERT_TRUE(t);
    EXPECT_EQ(Clock::formatIso8601(*t), "2026-12-22T10:00:00Z");
}

TEST(ClockTest, SimulatedClockMovesOnlyWithFramesAndJumps) {
    Clock sim = Clock::simulated(utc(1000));
    sim.advanceReal(2.5);
    sim.advance(3.0 * 24 * 3600);  // "closed the app for three days"
    // 1000 + 2.5 + 259200 = 260202.5; the jump back then gives 260192.5.
    EXPECT_DOUBLE_EQ(sim.unixSeconds(), 1000 + 2.5 + 3 * 24 * 3600);
    sim.advance(-10.0);
    EXPECT_DOUBLE_EQ(sim.unixSeconds(), 1000 + 2.5 + 3 * 24 * 3600 - 10);
    EXPECT_TRUE(sim.isSimulated());

    Clock live = Clock::system();
    const double before = live.unixSeconds();
    live.advanceReal(3600.0);  // frames do not move the system clock
    // Real time passes between the two readings, so the check leaves a minute of slack, still far
    // below the 3600 that a counted frame would add.
    EXPECT_LT(live.unixSeconds() - before, 60.0);
    live.advance(3600.0);
    EXPECT_GE(live.unixSeconds() - before, 3600.0);
}

TEST(ClockTest, AJumpThatWouldLeaveItsYearsIsRefused) {
    Clock sim = Clock::simulated(utc(1798000000));
    // From 1798000000, 1e10 more passes the last second, 7289654399, and 1e10 less falls before
    // 1970. NaN fails every ordered comparison, so it needs a case of its own.
    for (double jump : {1e10, -1e10, 1e300, std::numeric_limits<double>::infinity(), std::nan("")}) {
        EXPECT_FALSE(sim.advance(jump)) << jump;
        // A refused jump leaves the time untouched rather than moving it to the nearest limit.
        EXPECT_DOUBLE_EQ(sim.unixSeconds(), 1798000000.0) << jump;
    }
    EXPECT_TRUE(sim.advance(3 * 24 * 3600.0));
    // However long a run goes on, the clock stops at its last second rather than wrap.
    Clock late = Clock::simulated(Clock::latest());
    late.advanceReal(1e12);
    EXPECT_EQ(late.nowUtc(), Clock::latest());
    EXPECT_EQ(Clock::formatIso8601(late.nowUtc()), "2200-12-31T23:59:59Z");
}

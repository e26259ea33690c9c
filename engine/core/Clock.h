#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

namespace engine {

// The wall clock. In a live game it follows the system clock; in headless runs it is
// simulated: it starts at a given moment and advances only with the frames run and
// with explicit jumps, so a test can "close the app for three days" in no time.
// The clock outlives a restart of the app, as a device's clock would.
class Clock {
public:
    using TimePoint = std::chrono::system_clock::time_point;

    // The years the clock shows: well inside what its count of nanoseconds holds (1678
    // to 2262), so no date it shows, and no jump from one, overflows it.
    static constexpr int kFirstYear = 1970;
    static constexpr int kLastYear = 2200;
    static TimePoint earliest();
    static TimePoint latest();

    // Follows the system clock (plus any jumps).
    static Clock system();
    // Starts at `start` and advances only through advanceReal/advance.
    static Clock simulated(TimePoint start);

    TimePoint nowUtc() const;
    // Seconds since the Unix epoch, UTC.
    double unixSeconds() const;
    // Broken-down local time in the process' time zone (TZ).
    std::tm localTime() const;
    std::tm utcTime() const;
    // Offset of local time from UTC at the current moment, in seconds.
    long utcOffsetSeconds() const;

    // Frames report their real duration here; only a simulated clock moves with it.
    void advanceReal(double seconds);
    // A jump of the wall clock (may be negative), as when a device's date is changed.
    // False, and the clock stays, when the jump would leave the years above.
    bool advance(double seconds);

    bool isSimulated() const { return simulated_; }

    // "2026-12-22T10:00:00Z" (a fractional part and "+hh:mm" offsets are accepted), in
    // the years above.
    static std::optional<TimePoint> parseIso8601(const std::string& text);
    static std::string formatIso8601(TimePoint t);

private:
    Clock(bool simulated, TimePoint start) : simulated_(simulated), start_(start) {}
    bool simulated_;
    TimePoint start_;
    double offsetSeconds_ = 0.0;
};

}  // namespace engine

#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace game {

// A local date and time as whole seconds counted from 1970-01-01 00:00 of the local
// calendar (no time zone attached), the form in which the daily reward keeps its
// moments. The text form is "yyyy-MM-dd HH:mm:ss"; it is what the store holds, so it is
// written and read by this class only.
class LocalDateTime {
public:
    // 0001-01-01 00:00:00, the moment before anything was ever claimed.
    static constexpr int64_t kEarliest = -62135596800;
    static constexpr int64_t kSecondsPerDay = 86400;

    // Now, from the running game's wall clock in its local time zone.
    static int64_t now();
    static std::string format(int64_t seconds);
    // Empty for a text that is not a valid date and time of that form.
    static std::optional<int64_t> parse(const std::string& text);
    // Whole days in a span, rounded toward zero (a negative span never counts a day).
    static int64_t wholeDays(int64_t spanSeconds) { return spanSeconds / kSecondsPerDay; }
    // The 64-bit serialised form of a local date-time: 100 ns ticks since 0001-01-01.
    static int64_t toBinary(int64_t seconds) { return (seconds - kEarliest) * 10'000'000; }
};

}  // namespace game

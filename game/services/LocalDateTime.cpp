/*
 * Converts between calendar fields and seconds since 1970 in local time, leaving the day
 * arithmetic to the chrono calendar. now() and parse() join a day count to the time of day, and
 * format() splits them again, so a formatted moment in the years 1 to 9999 parses back to the same
 * number.
 */
#include "game/services/LocalDateTime.h"

#include <chrono>
#include <cstdio>

#include "engine/core/Runtime.h"

namespace game {

namespace {

using std::chrono::day;
using std::chrono::month;
using std::chrono::sys_days;
using std::chrono::year;
using std::chrono::year_month_day;

int64_t daysFromCivil(int y, unsigned m, unsigned d) {
    return sys_days{year_month_day{year{y}, month{m}, day{d}}}.time_since_epoch().count();
}

}  // namespace

int64_t LocalDateTime::now() {
    engine::Runtime* rt = engine::Runtime::currentOrNull();
    if (!rt) return 0;
    const std::tm t = rt->clock().localTime();
    // std::tm counts years from 1900 and months from 0, hence the two shifts.
    return daysFromCivil(t.tm_year + 1900, static_cast<unsigned>(t.tm_mon + 1), static_cast<unsigned>(t.tm_mday)) *
               kSecondsPerDay +
           t.tm_hour * 3600 + t.tm_min * 60 + t.tm_sec;
}

std::string LocalDateTime::format(int64_t seconds) {
    int64_t days = seconds / kSecondsPerDay;
    int64_t rest = seconds % kSecondsPerDay;
    // Division truncates toward zero, so -1 first gives day 0 and rest -1; the correction makes it
    // day -1 and rest 86399, which is 1969-12-31 23:59:59.
    if (rest < 0) {
        rest += kSecondsPerDay;
        --days;
    }
    const year_month_day ymd{sys_days{std::chrono::days{days}}};
    char buf[40];
    std::snprintf(buf, sizeof buf, "%04d-%02u-%02u %02d:%02d:%02d", static_cast<int>(ymd.year()),
                  static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()), static_cast<int>(rest / 3600),
                  static_cast<int>(rest / 60 % 60), static_cast<int>(rest % 60));
    return buf;
}

std::optional<int64_t> LocalDateTime::parse(const std::string& text) {
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0, used = 0;
    if (std::sscanf(text.c_str(), "%4d-%2d-%2d %2d:%2d:%2d%n", &y, &mo, &d, &h, &mi, &s, &used) != 6) return std::nullopt;
    // %n stored how many characters were consumed, so trailing text is refused.
    if (static_cast<size_t>(used) != text.size()) return std::nullopt;
    if (y < 1 || mo < 1 || mo > 12 || d < 1 || h > 23 || mi > 59 || s > 59 || h < 0 || mi < 0 || s < 0)
        return std::nullopt;
    const year_month_day ymd{year{y}, month{static_cast<unsigned>(mo)}, day{static_cast<unsigned>(d)}};
    // Catches days the month lacks, such as 2023-02-29.
    if (!ymd.ok()) return std::nullopt;
    return daysFromCivil(y, static_cast<unsigned>(mo), static_cast<unsigned>(d)) * kSecondsPerDay + h * 3600 +
           mi * 60 + s;
}

}  // namespace game

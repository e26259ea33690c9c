/*
 * Tells the time as a base plus an offset in seconds, and converts between time points and ISO
 * 8601 text. The base is the system clock or, for a simulated clock, a fixed start, so a simulated
 * clock moves only through advance and advanceReal. Readings in every form go through nowUtc,
 * which keeps them between earliest() and latest(); parsing refuses times outside the same range.
 */
#include "engine/core/Clock.h"

#include <cmath>
#include <cstdio>
#include <ctime>

namespace engine {

namespace {
// `month` must be 1 to 12, as it indexes the table; the parser checks that before calling. 2000 is
// a leap year, 2100 is not.
int daysInMonth(int year, int month) {
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : days[month - 1];
}
}  // namespace

Clock::TimePoint Clock::earliest() {
    static const TimePoint t = std::chrono::system_clock::from_time_t(0);
    return t;
}

Clock::TimePoint Clock::latest() {
    // 2200-12-31T23:59:59Z
    static const TimePoint t = std::chrono::system_clock::from_time_t(7289654399);
    return t;
}

Clock Clock::system() { return Clock(false, {}); }

Clock Clock::simulated(TimePoint start) { return Clock(true, start); }

Clock::TimePoint Clock::nowUtc() const {
    const TimePoint base = simulated_ ? start_ : std::chrono::system_clock::now();
    // In seconds first: a nanosecond count of a far jump would overflow before the clamp.
    const double at = std::chrono::duration<double>(base.time_since_epoch()).count() + offsetSeconds_;
    const double first = std::chrono::duration<double>(earliest().time_since_epoch()).count();
    const double last = std::chrono::duration<double>(latest().time_since_epoch()).count();
    // Negated so that a NaN sum also ends at earliest() instead of reaching the cast below.
    if (!(at >= first)) return earliest();
    if (at > last) return latest();
    // Adds to the base rather than converting `at` back: near 1.7e9 seconds a double resolves only
    // about 0.24 microseconds.
    return base + std::chrono::duration_cast<std::chrono::system_clock::duration>(
                      std::chrono::duration<double>(offsetSeconds_));
}

double Clock::unixSeconds() const {
    return std::chrono::duration<double>(nowUtc().time_since_epoch()).count();
}

std::tm Clock::localTime() const {
    const std::time_t t = std::chrono::system_clock::to_time_t(nowUtc());
    std::tm out{};
    localtime_r(&t, &out);
    return out;
}

std::tm Clock::utcTime() const {
    const std::time_t t = std::chrono::system_clock::to_time_t(nowUtc());
    std::tm out{};
    gmtime_r(&t, &out);
    return out;
}

// The offset is the one in force at this clock's time, so daylight saving follows a shifted or
// simulated date.
long Clock::utcOffsetSeconds() const { return localTime().tm_gmtoff; }

// A clock on system time ignores this, since its base already moves by itself; adding the seconds
// would count them twice.
void Clock::advanceReal(double seconds) {
    if (simulated_ && std::isfinite(seconds)) offsetSeconds_ += seconds;
}

// Works on both kinds of clock. A jump that would leave the range is refused whole, with the
// offset unchanged.
bool Clock::advance(double seconds) {
    if (!std::isfinite(seconds)) return false;
    const double at = unixSeconds() + seconds;
    if (at < std::chrono::duration<double>(earliest().time_since_epoch()).count() ||
        at > std::chrono::duration<double>(latest().time_since_epoch()).count()) {
        return false;
    }
    offsetSeconds_ += seconds;
    return true;
}

std::optional<Clock::TimePoint> Clock::parseIso8601(const std::string& text) {
    int y, mo, d, h, mi;
    double s;
    char rest[16] = {0};
    // Gives 6 without a zone and 7 with one, since %lf stops at the zone's first character. The
    // width 15 leaves room in `rest` for the terminator.
    const int n = std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%lf%15s", &y, &mo, &d, &h, &mi, &s, rest);
    if (n < 6) return std::nullopt;
    if (y < kFirstYear || y > kLastYear) return std::nullopt;
    // Written so that a second of "nan" fails too.
    if (mo < 1 || mo > 12 || d < 1 || d > daysInMonth(y, mo) || h < 0 || h > 23 || mi < 0 || mi > 59 ||
        !(s >= 0.0 && s < 61.0)) {
        return std::nullopt;  // timegm would quietly turn 30 February into 2 March
    }
    long offset = 0;
    // No zone means UTC. An offset needs the colon, so "+02:00" passes and "+0200" does not.
    const std::string zone = n == 7 ? rest : "";
    if (zone == "Z" || zone.empty()) {
        offset = 0;
    } else if ((zone[0] == '+' || zone[0] == '-') && zone.size() == 6 && zone[3] == ':') {
        int oh = 0, om = 0;
        if (std::sscanf(zone.c_str() + 1, "%2d:%2d", &oh, &om) != 2) return std::nullopt;
        if (oh < 0 || oh > 23 || om < 0 || om > 59) return std::nullopt;
        offset = (oh * 3600L + om * 60L) * (zone[0] == '-' ? -1 : 1);
    } else {
        return std::nullopt;
    }
    std::tm tm{};
    tm.tm_year = y - 1900;
    tm.tm_mon = mo - 1;
    tm.tm_mday = d;
    tm.tm_hour = h;
    tm.tm_min = mi;
    tm.tm_sec = 0;
    const std::time_t base = timegm(&tm);
    const double whole = std::floor(s);
    // Local time minus offset is UTC: 10:00:00+02:00 has offset 7200 and becomes 08:00:00Z.
    // Seconds are added afterwards, so a leap second such as 23:59:60 rolls over to 00:00:00 of
    // the next day.
    auto tp = std::chrono::system_clock::from_time_t(base - offset) + std::chrono::seconds(static_cast<long>(whole));
    tp += std::chrono::duration_cast<std::chrono::system_clock::duration>(std::chrono::duration<double>(s - whole));
    // An offset can carry the first or last day of the range past its edge.
    if (tp < earliest() || tp > latest()) return std::nullopt;
    return tp;
}

// The text has no fraction, so parsing it back yields whole seconds.
std::string Clock::formatIso8601(TimePoint t) {
    const std::time_t tt = std::chrono::system_clock::to_time_t(t);
    std::tm tm{};
    gmtime_r(&tt, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y-%m-%dT%H:%M:%SZ", &tm);
    return buf;
}

}  // namespace engine

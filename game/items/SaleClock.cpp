/*
 * Works out a timed sale's price limit, length and time left, and converts its start to and from
 * saved text. The functions keep no state, and callers pass in the current time. Reading undoes
 * writing by stripping the UTC flag and the epoch offset, and refuses text it cannot turn into a
 * valid instant.
 */
#include "game/items/SaleClock.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>

namespace game {

namespace {
// Ticks from 0001-01-01 to 1970-01-01.
constexpr int64_t kUnixEpochTicks = 621355968000000000LL;
constexpr int64_t kUtcFlag = int64_t{1} << 62;
constexpr int64_t kTicksMask = (int64_t{1} << 62) - 1;
// Ticks of 9999-12-31 23:59:59.9999999, the last instant the form can name.
constexpr int64_t kMaxTicks = 3155378975999999999LL;
using Ticks = std::chrono::duration<int64_t, std::ratio<1, 10000000>>;
}  // namespace

int32_t SaleClock::maxSellValue(int32_t itemCost) {
    // Halving drops the fraction, so a cost of 7 gives 7 + 3 = 10. The sum is made in 64 bits so
    // that a large cost is capped instead of overflowing.
    return static_cast<int32_t>(std::min<int64_t>(int64_t{itemCost} + int64_t{itemCost} / 2, INT32_MAX));
}

float SaleClock::duration(int32_t itemSellValue, int32_t itemCost) {
    const int32_t maxValue = maxSellValue(itemCost);
    // This also keeps the division below from dividing by zero.
    if (maxValue <= itemCost) return 10.0f;
    // With a cost of 100 the limit is 150, so asking 125 gives 0.5 and a sale of 15 seconds.
    const float r = static_cast<float>(itemSellValue - itemCost) / static_cast<float>(maxValue - itemCost);
    return 10.0f + 10.0f * std::clamp(r, 0.0f, 1.0f);
}

int64_t SaleClock::toStored(TimePoint t) {
    const int64_t ticks = std::chrono::duration_cast<Ticks>(t.time_since_epoch()).count() + kUnixEpochTicks;
    // The clamp comes first because kMaxTicks lies below bit 62, which leaves that bit free for
    // the flag.
    return std::clamp<int64_t>(ticks, 0, kMaxTicks) | kUtcFlag;
}

std::string SaleClock::toStoredText(TimePoint t) { return std::to_string(toStored(t)); }

std::optional<SaleClock::TimePoint> SaleClock::fromStoredText(std::string_view text) {
    int64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // Trailing characters, such as a space after the digits, make the whole text invalid.
    if (ec != std::errc() || ptr != end || text.empty()) return std::nullopt;
    const int64_t ticks = value & kTicksMask;
    if (ticks > kMaxTicks) return std::nullopt;
    // The clock's own range ends long before year 9999; such a start names no instant it can hold.
    const int64_t limit = std::chrono::duration_cast<Ticks>(TimePoint::duration::max()).count();
    const int64_t sinceUnixTicks = ticks - kUnixEpochTicks;
    // Checked before the cast, which could overflow in the clock's own unit.
    if (sinceUnixTicks > limit || sinceUnixTicks < -limit) return std::nullopt;
    const auto sinceUnix = Ticks(sinceUnixTicks);
    return TimePoint(std::chrono::duration_cast<TimePoint::duration>(sinceUnix));
}

double SaleClock::remaining(TimePoint start, TimePoint now, float duration) {
    const double elapsed = std::chrono::duration<double>(now - start).count();
    // For a 10 second sale, a start 5 seconds ahead still gives 10, and 12 seconds elapsed gives
    // -2, so an ended sale reads as zero or less.
    return std::min(static_cast<double>(duration), static_cast<double>(duration) - elapsed);
}

}  // namespace game

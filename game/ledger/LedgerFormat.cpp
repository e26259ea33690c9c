/*
 * Turns ledger values into short display text; both money functions write the sign themselves and
 * group the digits of the unsigned magnitude.
 */
#include "game/ledger/LedgerFormat.h"

#include <cmath>
#include <cstdio>

namespace game {

namespace {

std::string groupedDigits(uint64_t n) {
    std::string digits = std::to_string(n);
    std::string out;
    for (size_t i = 0; i < digits.size(); ++i) {
        // A comma goes in when a multiple of three digits is left: 1250 gets one before the 2,
        // while i > 0 keeps 300 from starting with one.
        if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return out;
}

// Negating as unsigned also works for the lowest int64_t, which has no positive counterpart.
uint64_t magnitudeOf(int64_t v) { return v < 0 ? uint64_t(0) - static_cast<uint64_t>(v) : static_cast<uint64_t>(v); }

}  // namespace

std::string LedgerFormat::money(int64_t amount) { return (amount < 0 ? "-$" : "$") + groupedDigits(magnitudeOf(amount)); }

std::string LedgerFormat::signedMoney(int64_t amount) {
    if (amount == 0) return "$0";
    return (amount < 0 ? "-$" : "+$") + groupedDigits(magnitudeOf(amount));
}

std::string LedgerFormat::duration(float seconds) {
    // NaN, infinity and negative times read 0:00; 84.6 rounds to 85 and reads 1:25.
    const long total = std::isfinite(seconds) && seconds > 0.0f ? std::lround(seconds) : 0;
    char text[32];
    std::snprintf(text, sizeof text, "%ld:%02ld", total / 60, total % 60);
    return text;
}

std::string LedgerFormat::shortWhen(const std::string& when) {
    // 2026-12-22T10:00:00Z
    if (when.size() < 16 || when[4] != '-' || when[10] != 'T') return when;
    return when.substr(5, 5) + " " + when.substr(11, 5);
}

std::string LedgerFormat::layout(const MissionRecord& record) {
    return std::to_string(record.layout) + " " + record.kind;
}

}  // namespace game

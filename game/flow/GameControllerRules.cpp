/*
 * Turns plain numbers into HUD texts, speed bar values and choices of level, event or exit. Each
 * result depends on the arguments alone, apart from the random draw in nextLevelIndex. The
 * countdown and the auction counter share twoDigits for their padding, while the clock and date
 * format their own fields.
 */
#include "game/flow/GameControllerRules.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "engine/core/Random.h"

namespace game::gcrules {

std::string twoDigits(int32_t value) {
    // Widened first because the absolute value of the smallest int32_t does not fit in 32 bits.
    // The sign is printed apart so that the padding counts digits only; a plain %02d would turn -3
    // into "-3".
    const long long v = value;
    char buf[24];
    std::snprintf(buf, sizeof buf, v < 0 ? "-%02lld" : "%02lld", std::llabs(v));
    return buf;
}

std::string countdownText(float levelTime) {
    // 125.9 becomes 125, then 125 / 60 = 2 and 125 % 60 = 5, shown as "02:05".
    const auto s = static_cast<int32_t>(levelTime);  // truncates towards zero
    return twoDigits(s / 60) + ":" + twoDigits(s % 60);
}

std::string clockText(const std::tm& local) {
    // Hours 0 and 12 both leave remainder 0 and show as 12; hour 13 shows as 1.
    const int hour12 = local.tm_hour % 12 == 0 ? 12 : local.tm_hour % 12;
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02d:%02d:%02d %s", hour12, local.tm_min, local.tm_sec,
                  local.tm_hour < 12 ? "AM" : "PM");
    return buf;
}

std::string dateText(const std::tm& local) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02d/%02d/%04d", local.tm_mday, local.tm_mon + 1, local.tm_year + 1900);
    return buf;
}

std::string auctionCountText(int32_t count) { return twoDigits(count) + " / 100"; }

bool unlocksNextLevel(int32_t storedLevel, int32_t currentLevel, int32_t playableLevels) {
    // currentLevel counts from 0. Finishing level 2 with 3 stored unlocks another, but replaying
    // level 1 does not, since 3 is not 1 + 1.
    return storedLevel == currentLevel + 1 && playableLevels >= storedLevel;
}

std::optional<int32_t> nextLevelIndex(int32_t currentLevel, int32_t storedLevel, int32_t playableLevels,
                                      engine::Random& random) {
    // Of 5 levels, current 1 with 3 stored gives 2; once 5 are stored, even level 1 leads to the
    // random pick.
    if (currentLevel < playableLevels - 1 && storedLevel < playableLevels) return currentLevel + 1;
    // A random level short of the last; with a single level there is only that one.
    if (playableLevels >= 2) return random.range(0, playableLevels - 1);
    if (playableLevels == 1) return 0;
    return std::nullopt;
}

float speedBarFill(float kmh) { return std::clamp(kmh / 150.0f, 0.0f, 1.0f); }

engine::Color speedBarColor(float kmh, const engine::Color& current) {
    // Upper edges belong to the lower band: 50 is white, 125 green. NaN fails all three tests and
    // keeps the current colour.
    if (kmh >= -50.0f && kmh <= 50.0f) return {1, 1, 1, 1};
    if (kmh > 50.0f && kmh <= 125.0f) return {0, 1, 0, 1};
    if (kmh > 125.0f && kmh <= 150.0f) return {1, 0, 0, 1};
    return current;
}

std::string speedReadout(float kmh) {
    // lround has no defined result for NaN or infinity, so those read as 0.
    const long shown = std::isfinite(kmh) ? std::lround(std::fabs(kmh)) : 0;
    return std::to_string(shown) + " km/h";
}

bool vehicleSlowEnoughToLeave(float kmh) { return kmh >= -10.0f && kmh <= 10.0f; }

bool isTruckId(int32_t id) { return id >= 0 && id <= 2; }
bool isQuadBikeId(int32_t id) { return id >= 16 && id <= 18; }

std::string vehicleEnterEvent(int32_t id) {
    if (isTruckId(id)) return "GC_Truck_Enter_Free";
    if (id == kTankId) return "GC_Tank_Enter_Free";
    if (isQuadBikeId(id)) return "GC_QuadBike_Enter_Free";
    return {};
}

size_t chooseExitPoint(const std::array<bool, 3>& clear) {
    for (size_t i = 0; i < clear.size(); ++i) {
        if (clear[i]) return i;
    }
    return 0;
}

}  // namespace game::gcrules

#pragma once

#include <array>
#include <cstdint>
#include <ctime>
#include <optional>
#include <string>

#include "engine/core/TypeDesc.h"

namespace engine {
class Random;
}

// The gameplay controller's small rules, kept free of scene objects so each one can be
// checked on its own.
namespace game::gcrules {

// At least two digits, as the HUD counters show them: 7 -> "07", 123 -> "123", -3 -> "-03".
std::string twoDigits(int32_t value);
// The level countdown, "mm:ss" of the whole seconds left.
std::string countdownText(float levelTime);
// 12-hour clock with the designator: "hh:mm:ss tt" (00:05 shows as "12:05:00 AM").
std::string clockText(const std::tm& local);
// "dd/MM/yyyy".
std::string dateText(const std::tm& local);
// The missions-started counter: "07 / 100".
std::string auctionCountText(int32_t count);

// Completing the highest unlocked level unlocks one more, never past playableLevels + 1.
bool unlocksNextLevel(int32_t storedLevel, int32_t currentLevel, int32_t playableLevels);
// The level the next-level button plays: the next one while there is a locked one left,
// else a random one short of the last. Empty when there is no level to pick from.
std::optional<int32_t> nextLevelIndex(int32_t currentLevel, int32_t storedLevel, int32_t playableLevels,
                                      engine::Random& random);

// The speed bar of the driven vehicle: fill for a speed in km/h, and its colour, which
// keeps `current` outside the three bands.
float speedBarFill(float kmh);
engine::Color speedBarColor(float kmh, const engine::Color& current);
// The number beside the bar: how fast, whichever way ("42 km/h").
std::string speedReadout(float kmh);

// Physics-package vehicles let the player out between -10 and 10 km/h.
bool vehicleSlowEnoughToLeave(float kmh);

// Vehicle ids of the condition component.
bool isTruckId(int32_t id);     // 0 to 2
bool isQuadBikeId(int32_t id);  // 16 to 18
inline constexpr int32_t kTankId = 15;
// The analytics event of entering a vehicle of this id; empty for none.
std::string vehicleEnterEvent(int32_t id);

// The first exit point whose line from the vehicle is clear; the first one when none is.
size_t chooseExitPoint(const std::array<bool, 3>& clear);

}  // namespace game::gcrules

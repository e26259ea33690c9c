/*
 * Decides hits, near misses, wrecks, minimap zoom, track direction and sound choice from plain
 * numbers. Nothing is remembered between calls: the caller passes in the cooldown flag, the
 * current view or the last sound index and stores the result itself. Only pickSound() touches an
 * outside object, the random generator.
 */
#include "game/vehicles/TruckStatsVehicleRules.h"

#include <algorithm>

#include "engine/core/Random.h"

namespace game {

namespace {
constexpr float kMinSpeed = 35.0f;
constexpr float kMaxSpeed = 100.0f;
constexpr float kMinFov = 100.0f;
constexpr float kMaxFov = 150.0f;
// Above this the view is still easing back and keeps stepping at low speed.
constexpr float kNarrowSettled = 100.01f;
}  // namespace

bool TruckStatsVehicleRules::countsHit(bool canReceiveDamage, float speed) {
    return canReceiveDamage && (speed >= kHitSpeed || speed <= -kHitSpeed);
}

bool TruckStatsVehicleRules::nearMissPays(bool onTrafficLayer, bool hasActiveVehicle, bool canReceiveDamage,
                                          float speed) {
    return onTrafficLayer && hasActiveVehicle && canReceiveDamage && speed >= kNearMissSpeed;
}

bool TruckStatsVehicleRules::wrecksTraffic(int32_t carId, float speed) {
    return carId == kTankId || speed > kCrashSpeed || speed < -kCrashSpeed;
}

float TruckStatsVehicleRules::minimapTarget(float speed) {
    if (speed <= kMinSpeed) return kMinFov;
    if (speed >= kMaxSpeed) return kMaxFov;
    // Linear between the two ends: 67.5 km/h is halfway from 35 to 100 and gives 125.
    return kMinFov + (speed - kMinSpeed) / (kMaxSpeed - kMinSpeed) * (kMaxFov - kMinFov);
}

bool TruckStatsVehicleRules::minimapZooms(float speed, float fieldOfView) {
    return speed >= kMinSpeed || fieldOfView > kNarrowSettled;
}

float TruckStatsVehicleRules::minimapStep(float fieldOfView, float target, float deltaTime) {
    // The cap at 1 stops a long frame from overshooting the target; from 0.2 s upwards the step
    // lands exactly on it.
    return fieldOfView + (target - fieldOfView) * std::min(1.0f, deltaTime * 5.0f);
}

float TruckStatsVehicleRules::trackDirection(float forwardVelocity) {
    if (forwardVelocity > 0.1f) return -1.0f;
    if (forwardVelocity < -0.1f) return 1.0f;
    return 0.0f;
}

int32_t TruckStatsVehicleRules::pickSound(int32_t count, int32_t last, engine::Random& random) {
    // Also keeps the redraw loop finite, since a single index equal to the last one would repeat
    // for ever.
    if (count <= 1) return 0;
    int32_t index = random.range(0, count);
    while (index == last) index = random.range(0, count);
    return index;
}

}  // namespace game

#pragma once

#include <cstdint>

namespace engine {
class Random;
}

namespace game {

// The condition rules of a player vehicle, free of scene objects so each threshold can
// be checked on its own. Speeds are km/h, signed: negative while reversing.
struct TruckStatsVehicleRules {
    static constexpr int32_t kHitDamage = 15;
    static constexpr float kHitSpeed = 20.0f;
    static constexpr float kNearMissSpeed = 100.0f;
    static constexpr int32_t kNearMissCoins = 100;
    static constexpr int32_t kParkingCoins = 4000;
    static constexpr float kCrashSpeed = 25.0f;
    static constexpr int32_t kTankId = 15;
    static constexpr int32_t kCollisionSounds = 8;
    static constexpr int32_t kNearMissSounds = 6;

    // A contact damages only outside the cooldown and at walking-pace-plus, either way.
    static bool countsHit(bool canReceiveDamage, float speed);
    // Health after one counted hit; never clamped, the HUD shows the negative value.
    static int32_t healthAfterHit(int32_t health) { return health - kHitDamage; }
    // Every counted hit that leaves the vehicle at 0 or below offers the repair again.
    static bool offersRepair(int32_t health) { return health <= 0; }

    // Passing a traffic car pays only flat out forwards and never during the cooldown.
    static bool nearMissPays(bool onTrafficLayer, bool hasActiveVehicle, bool canReceiveDamage, float speed);

    // A traffic car is wrecked by the tank at any speed and by anything else above 25.
    static bool wrecksTraffic(int32_t carId, float speed);

    // The truck minimap's view: narrow up to 35 km/h, widest from 100.
    static float minimapTarget(float speed);
    static bool minimapZooms(float speed, float fieldOfView);
    static float minimapStep(float fieldOfView, float target, float deltaTime);

    // Track scroll direction for the forward component of the velocity (m/s).
    static float trackDirection(float forwardVelocity);

    // A sound index in 0..count-1 that differs from the one played last; with one sound
    // or none it is 0.
    static int32_t pickSound(int32_t count, int32_t last, engine::Random& random);

    // The empty-tank offer opens once per empty tank, and only while driving.
    static bool opensFuelOffer(bool inCar, float fuelAmount, bool alreadyOffered) {
        return inCar && fuelAmount <= 0.1f && !alreadyOffered;
    }
};

}  // namespace game

/*
 * Turns the state of one vehicle controller into the pitch, load, rolling and skid values of the
 * AudioSource on the same object. The first update looks up both and keeps references to them;
 * later updates only read the controller and write the source. Without an AudioSource or a
 * controller nothing is written, so the source keeps its last values.
 */
#include "engine/vehicles/VehicleEngineSound.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/MathHelpers.h"
#include "engine/media/AudioSource.h"
#include "engine/vehicles/HelicopterController.h"
#include "engine/vehicles/HoverController.h"
#include "engine/vehicles/MotorbikeController.h"
#include "engine/vehicles/VehicleController.h"

namespace engine {

namespace {

constexpr int kBikeGears = 5;

// Revs 0..1 through even gears: each gear covers an equal share of the speed range.
float gearedRevs(float speedShare) {
    // Half of top speed gives pos 2.5, so gear 2 and inGear 0.5, and the result is 0.35 + 0.325 =
    // 0.675.
    const float pos = clamp01(speedShare) * float(kBikeGears);
    // At full speed pos is 5; the cap keeps gear at 4 so that inGear reaches 1 and the revs end at
    // 1 instead of dropping to 0.35.
    const int gear = std::min(int(pos), kBikeGears - 1);
    const float inGear = pos - float(gear);
    // First gear climbs from 0; the higher gears start at 0.35, so the revs fall at a shift
    // without going down to idle.
    return gear == 0 ? inGear : 0.35f + 0.65f * inGear;
}

}  // namespace

void VehicleEngineSound::findVehicle() {
    // Set before the search, so it runs once even when it finds nothing; a controller or
    // AudioSource added later is not picked up.
    searched_ = true;
    source_.reset(gameObject()->getComponent<AudioSource>());
    // Starts at this object and climbs to the root. The first match ends the search, so at most
    // one of the four references is set.
    for (GameObject* o = gameObject(); o; o = o->parent()) {
        if (auto* c = o->getComponent<VehicleController>()) return car_.reset(c);
        if (auto* c = o->getComponent<MotorbikeController>()) return bike_.reset(c);
        if (auto* c = o->getComponent<HoverController>()) return hover_.reset(c);
        if (auto* c = o->getComponent<HelicopterController>()) return heli_.reset(c);
    }
}

void VehicleEngineSound::update() {
    if (!searched_) findVehicle();
    AudioSource* s = source_.get();
    if (!s) return;
    float revs = 0.0f, load = 0.0f, rolling = 0.0f, skid = 0.0f;
    bool running = true;
    if (const VehicleController* car = car_.get()) {
        const VehicleTuning& t = car->tuning;
        running = car->engineRunning();
        // With the default 800 and 6500 rpm, 3650 rpm gives 2850 / 5700 = 0.5. The floor of 1
        // avoids dividing by zero when both limits are equal.
        revs = clamp01((car->engineRpm() - t.idleRpm) / std::max(1.0f, t.maxRpm - t.idleRpm));
        load = clamp01(std::max(std::abs(car->throttleInput()), car->boostInput()));
        rolling = clamp01(std::abs(car->speed()) / std::max(1.0f, t.maxSpeed));
        // Full handbrake reaches full skid at a third of top speed, 50 of 150 km/h; in the air
        // there is none.
        skid = car->isGrounded() ? clamp01(car->handbrakeInput() * rolling * 3.0f) : 0.0f;
    } else if (const MotorbikeController* bike = bike_.get()) {
        rolling = clamp01(std::abs(bike->speed()) / std::max(1.0f, bike->maxSpeed));
        revs = gearedRevs(rolling);
        load = clamp01(std::abs(bike->throttleInput()));
    } else if (const HoverController* hover = hover_.get()) {
        rolling = clamp01(hover->currentSpeed() / std::max(1.0f, hover->maxSpeed));
        revs = rolling;
        load = clamp01(std::abs(hover->throttleInput()));
    } else if (const HelicopterController* heli = heli_.get()) {
        // The helicopter bypasses idlePitch and topPitch, and returns before rolling and skid are
        // written.
        s->pitch = clamp01(heli->enginePower());
        s->load = clamp01(heli->throttleInput());
        return;
    } else {
        return;
    }
    // A stopped engine gets pitch 0, not idlePitch; only a car can clear `running`. At half revs
    // the defaults give 1.0 + 2.4 * 0.5 = 2.2.
    s->pitch = running ? idlePitch + (topPitch - idlePitch) * revs : 0.0f;
    s->load = load;
    s->rolling = rolling;
    s->skid = skid;
}

void VehicleEngineSound::reflect(TypeBuilder<VehicleEngineSound>& b) {
    b.field("idlePitch", &VehicleEngineSound::idlePitch).field("topPitch", &VehicleEngineSound::topPitch);
}

}  // namespace engine

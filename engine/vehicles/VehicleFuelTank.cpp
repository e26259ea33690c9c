/*
 * Keeps the fuel level in range, drains it with the engine's revs on each physics step and stops
 * the engine once it is empty.
 */
#include "engine/vehicles/VehicleFuelTank.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/vehicles/VehicleController.h"

namespace engine {

void VehicleFuelTank::setAmount(float amount) {
    // std::clamp would let a NaN through, so a non-finite amount is dropped and the old level
    // stays.
    if (!std::isfinite(amount)) return;
    amount_ = std::clamp(amount, 0.0f, std::max(0.0f, capacity));
}

float VehicleFuelTank::fillFraction() const { return capacity > 0.0f ? amount_ / capacity : 0.0f; }

void VehicleFuelTank::awake() { vehicle_ = getComponent<VehicleController>(); }

void VehicleFuelTank::fixedUpdate() {
    VehicleController* v = vehicle_.get();
    if (!v || !v->engineRunning()) return;
    const float maxRpm = std::max(1.0f, v->tuning.maxRpm);
    // With the default rate, half revs over a 0.02 s step burn 0.15 * 0.5 * 0.02 = 0.0015.
    amount_ = std::max(0.0f, amount_ - consumptionAtMaxRpm * (v->engineRpm() / maxRpm) * Time::deltaTime());
    if (amount_ <= 0.0f) v->stopEngine();
}

void VehicleFuelTank::reflect(TypeBuilder<VehicleFuelTank>& b) {
    b.field("capacity", &VehicleFuelTank::capacity)
        .field("consumptionAtMaxRpm", &VehicleFuelTank::consumptionAtMaxRpm)
        .property("amount", &VehicleFuelTank::amount, &VehicleFuelTank::setAmount)
        .readOnly("fillFraction", &VehicleFuelTank::fillFraction)
        .op("Refill", &VehicleFuelTank::refill);
}

}  // namespace engine

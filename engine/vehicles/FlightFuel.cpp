/*
 * Burns and refills a fuel amount, ignoring non-finite input so that it can't spoil the stored
 * value.
 */
#include "engine/vehicles/FlightFuel.h"

#include <algorithm>
#include <cmath>

namespace engine {

void FlightFuel::consume(float enginePower, float seconds) {
    if (!std::isfinite(enginePower) || !std::isfinite(seconds)) return;
    // With the default rate, full power burns 0.05 a second, so 100 lasts 2000 seconds.
    const float burn = std::max(0.0f, enginePower) * consumptionRate * std::max(0.0f, seconds);
    amount = std::max(0.0f, amount - burn);
}

void FlightFuel::pickUp(float given, const std::string& clip) {
    if (!std::isfinite(given) || given <= 0.0f) return;
    amount = std::min(amount + given, capacity);
    // Reports what was offered, not what fitted.
    onPickedUp(given, clip);
}

void FlightFuel::reflect(TypeBuilder<FlightFuel>& b) {
    b.field("capacity", &FlightFuel::capacity)
        .field("amount", &FlightFuel::amount)
        .field("consumptionRate", &FlightFuel::consumptionRate)
        .op("Refill", &FlightFuel::refill);
}

}  // namespace engine

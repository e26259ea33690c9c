#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Registry.h"

namespace engine {

// A flying machine's fuel. The HelicopterController on the same object burns
// `enginePower × consumptionRate × step` of it every physics step; with none left its
// engine winds down. Fuel pickups add to it through pickUp, which a game may extend
// (sounds, displays) by overriding onPickedUp.
class FlightFuel : public Component {
public:
    float capacity = 100.0f;
    float amount = 100.0f;
    float consumptionRate = 0.05f;

    bool isEmpty() const { return amount <= 0.0f; }
    // Burns fuel for a step at the given engine power (0..1); never below 0.
    void consume(float enginePower, float seconds);
    // Adds `given` up to capacity, then tells onPickedUp.
    void pickUp(float given, const std::string& clip);
    void refill() { amount = capacity; }

    static void reflect(TypeBuilder<FlightFuel>& b);

protected:
    virtual void onPickedUp(float /*given*/, const std::string& /*clip*/) {}
};

}  // namespace engine

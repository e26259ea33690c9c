#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Registry.h"

namespace engine {

// A fuel can in the world: a trigger collider on its object that fills the tank of the
// first machine entering it, a FlightFuel (helicopter) or a VehicleFuelTank, found on
// the entering body or its parents. Then it hides, and shows again after
// `respawnDelay` seconds when that is positive.
class FuelPickup : public Component {
public:
    float amount = 25.0f;
    std::string clip;  // handed to the fuel component, which may play it
    float respawnDelay = 0.0f;

    void onTriggerEnter(Collider& other) override;
    void respawn();

    static void reflect(TypeBuilder<FuelPickup>& b);
};

}  // namespace engine

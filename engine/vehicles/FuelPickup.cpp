/*
 * Gives fuel to a machine that enters the trigger, then hides the can and, if asked, schedules its
 * return.
 */
#include "engine/vehicles/FuelPickup.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/vehicles/FlightFuel.h"
#include "engine/vehicles/VehicleFuelTank.h"

namespace engine {

void FuelPickup::onTriggerEnter(Collider& other) {
    // A can already taken is inactive, so a further contact gives nothing.
    if (!gameObject()->activeInHierarchy()) return;
    GameObject* o = other.attachedRigidbody() ? other.attachedRigidbody()->gameObject() : other.gameObject();
    bool taken = false;
    // FlightFuel is tried first; a machine with both kinds gets only this one.
    if (auto* fuel = o->getComponentInParent<FlightFuel>()) {
        fuel->pickUp(amount, clip);
        taken = true;
    } else if (auto* tank = o->getComponentInParent<VehicleFuelTank>()) {
        tank->setAmount(tank->amount() + amount);
        taken = true;
    }
    if (!taken) return;
    // Without a positive delay the can stays hidden until something else calls respawn.
    if (respawnDelay > 0.0f) invoke("Respawn", respawnDelay);
    gameObject()->setActive(false);
}

void FuelPickup::respawn() { gameObject()->setActive(true); }

void FuelPickup::reflect(TypeBuilder<FuelPickup>& b) {
    b.field("amount", &FuelPickup::amount)
        .field("clip", &FuelPickup::clip)
        .field("respawnDelay", &FuelPickup::respawnDelay)
        .op("Respawn", &FuelPickup::respawn);
}

}  // namespace engine

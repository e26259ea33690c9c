#pragma once

#include <cstdint>

namespace engine {
class GameObject;
class VehicleController;
}  // namespace engine

// The four-wheel vehicle the player drives (the vehicle package's active player
// vehicle) and its condition component, reached in one place so the services, the HUD
// buttons, the water and the phone agree on which vehicle "the driven one" is. Every
// call does nothing (or answers "none") when no vehicle is active.
namespace game::driven {

engine::VehicleController* vehicle();
engine::GameObject* object();
// The vehicle kind (Car_Id) of the driven vehicle, -1 without one.
int32_t carId();
void setHealth(int32_t health);
// Full tank, the engine running and the player in control, and the empty-tank offer armed again.
void refuel();
void resetUpright();
engine::GameObject* rampSpawnPosition();
void brakeLights(bool on);
// Takes the player's hands off a vehicle: its condition component and physics off.
void park(engine::GameObject* vehicleObject);
// The character now stands at this vehicle (its condition component, if any).
void standAt(engine::GameObject* vehicleObject);

}  // namespace game::driven

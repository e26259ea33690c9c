/*
 * Enters the vehicle components and the vehicle scene manager in the registry under their type
 * names, then hands over to the traffic types. A static flag makes the whole sequence run once per
 * process, so repeated calls are harmless.
 */
#include "engine/vehicles/VehicleTypes.h"

#include "engine/core/Registry.h"
#include "engine/core/Runtime.h"
#include "engine/vehicles/FlightFuel.h"
#include "engine/vehicles/FuelPickup.h"
#include "engine/vehicles/HelicopterController.h"
#include "engine/vehicles/HelicopterInput.h"
#include "engine/vehicles/HelicopterRotor.h"
#include "engine/vehicles/HoverController.h"
#include "engine/vehicles/MotorbikeController.h"
#include "engine/vehicles/VehicleButton.h"
#include "engine/vehicles/VehicleCamera.h"
#include "engine/vehicles/VehicleController.h"
#include "engine/vehicles/VehicleEngineSound.h"
#include "engine/vehicles/VehicleFuelTank.h"
#include "engine/vehicles/VehicleSceneManager.h"
#include "engine/world/traffic/TrafficTypes.h"

namespace engine {

void registerVehicleTypes() {
    static bool done = false;
    if (done) return;
    // Set before the work starts, so a call that comes back here during registration returns at
    // once instead of adding the types again.
    done = true;
    auto& r = Registry::instance();
    r.addComponent<VehicleController>("VehicleController");
    r.addComponent<VehicleFuelTank>("VehicleFuelTank");
    r.addComponent<VehicleCamera>("VehicleCamera");
    r.addComponent<VehicleButton>("VehicleButton");
    r.addComponent<HelicopterController>("HelicopterController");
    r.addComponent<HelicopterInput>("HelicopterInput");
    r.addComponent<HelicopterRotor>("HelicopterRotor");
    r.addComponent<FlightFuel>("FlightFuel");
    r.addComponent<MotorbikeController>("MotorbikeController");
    r.addComponent<HoverController>("HoverController");
    r.addComponent<FuelPickup>("FuelPickup");
    r.addComponent<VehicleEngineSound>("VehicleEngineSound");
    // The scene manager is a service of the run and not a component on an object. The lambda asks
    // the current Runtime for it each time it is called, so no pointer to one run's manager is
    // kept from registration.
    r.addProcessWide<VehicleSceneManager>("VehicleSceneManager",
                                          [] { return &Runtime::current().service<VehicleSceneManager>(); });
    // Comes under the same guard, so this function calls it no more than once.
    registerTrafficTypes();
}

}  // namespace engine

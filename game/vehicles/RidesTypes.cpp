/*
 * Enters the ride component classes into the engine's registry, each under a string name identical
 * to its class name. One function does it all, and a static flag turns later calls into no-ops. A
 * new ride component needs its header included here and its own line in the function.
 */
#include "game/vehicles/RidesTypes.h"

#include "engine/core/Registry.h"
#include "game/vehicles/Arrow.h"
#include "game/vehicles/AutoBoost.h"
#include "game/vehicles/BikeCamera.h"
#include "game/vehicles/CameraDragInput.h"
#include "game/vehicles/CustomCamera.h"
#include "game/vehicles/HeliFollowCamera.h"
#include "game/vehicles/HelicopterFuel.h"
#include "game/vehicles/HelicopterStats.h"
#include "game/vehicles/HoverBoardStats.h"
#include "game/vehicles/HoverboardController.h"
#include "game/vehicles/ParkingSpot.h"
#include "game/vehicles/PhoneController.h"
#include "game/vehicles/QuadBikeDriver.h"
#include "game/vehicles/RouteWorldArrows.h"
#include "game/vehicles/TankTopFollowCamera.h"
#include "game/vehicles/VehicleHudButton.h"
#include "game/vehicles/bikeHandler.h"
#include "game/vehicles/waterFail.h"

namespace game {

void registerRidesTypes() {
    // The flag outlives the call, so several start-up paths may call this and each class is still
    // added once.
    static bool done = false;
    if (done) return;
    // Set before the first addComponent, so a nested call made during registration would return at
    // once instead of adding the classes twice.
    done = true;
    auto& r = engine::Registry::instance();
    r.addComponent<HelicopterStats>("HelicopterStats");
    r.addComponent<HelicopterFuel>("HelicopterFuel");
    // The string is spelled exactly like the class, including the lower-case first letter here and
    // in waterFail.
    r.addComponent<bikeHandler>("bikeHandler");
    r.addComponent<BikeCamera>("BikeCamera");
    r.addComponent<HoverboardController>("HoverboardController");
    r.addComponent<RouteWorldArrows>("RouteWorldArrows");
    r.addComponent<Arrow>("Arrow");
    r.addComponent<ParkingSpot>("ParkingSpot");
    r.addComponent<QuadBikeDriver>("QuadBikeDriver");
    r.addComponent<TankTopFollowCamera>("TankTopFollowCamera");
    r.addComponent<VehicleHudButton>("VehicleHudButton");
    r.addComponent<AutoBoost>("AutoBoost");
    r.addComponent<waterFail>("waterFail");
    r.addComponent<HoverBoardStats>("HoverBoardStats");
    r.addComponent<CustomCamera>("CustomCamera");
    r.addComponent<PhoneController>("PhoneController");
    r.addComponent<HeliFollowCamera>("HeliFollowCamera");
    r.addComponent<CameraDragInput>("CameraDragInput");
}

}  // namespace game

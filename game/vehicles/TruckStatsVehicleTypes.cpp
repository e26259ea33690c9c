/*
 * Ties two component classes to the string names under which the engine registry holds them, in
 * one registration call.
 */
#include "game/vehicles/TruckStatsVehicleTypes.h"

#include "engine/core/Registry.h"
#include "game/vehicles/TrafficCarCrash.h"
#include "game/vehicles/TruckStatsVehicle.h"

namespace game {

void registerTruckConditionTypes() {
    auto& r = engine::Registry::instance();
    r.addComponent<TruckStatsVehicle>("TruckStatsVehicle");
    r.addComponent<TrafficCarCrash>("TrafficCarCrash");
}

}  // namespace game

/*
 * Fills the engine's tables with what the game adds, by calling one registration function per
 * group of types. Layers, models and vehicle tunings go in first, then the save data object and
 * the components. A new group of types needs its own call in this list.
 */
#include "game/GameTypes.h"

#include "engine/core/Registry.h"
#include "game/GameLayers.h"
#include "game/models/GameModels.h"
#include "game/vehicles/VehicleTunings.h"
#include "game/flow/OV_CashUpdate.h"
#include "game/flow/OV_GameControllerTypes.h"
#include "game/flow/OV_MissionTypes.h"
#include "game/flow/OV_SaveData.h"
#include "game/flow/StartupTypes.h"
#include "game/bidding/SecondAuctionTypes.h"
#include "game/character/CompanionTypes.h"
#include "game/flow/ViewDistanceTypes.h"
#include "game/character/PlayerCharacterTypes.h"
#include "game/items/ItemTypes.h"
#include "game/ledger/LedgerTypes.h"
#include "game/services/RewardTypes.h"
#include "game/services/ServiceTypes.h"
#include "game/vehicles/RidesTypes.h"
#include "game/vehicles/TruckStatsVehicleTypes.h"

namespace game {

void registerGameTypes() {
    static bool done = false;
    if (done) return;
    // Set before the work starts, so a repeated or nested call returns at once and nothing is
    // registered twice.
    done = true;
    registerGameLayers();
    registerGameModels();
    registerVehicleTunings();
    auto& r = engine::Registry::instance();
    // The registry gets a function that returns the address of the one shared instance, so it
    // reaches the live save data and not a copy.
    r.addProcessWide<OV_SaveData>("OV_SaveData", [] { return &OV_SaveData::Instance(); });
    r.addComponent<OV_CashUpdate>("OV_CashUpdate");
    registerServiceTypes();
    registerRewardTypes();
    registerViewDistanceTypes();
    registerSecondAuctionTypes();
    registerCompanionTypes();
    registerStartupTypes();
    registerRidesTypes();
    registerMissionTypes();
    registerGameControllerTypes();
    registerTruckConditionTypes();
    registerPlayerCharacterTypes();
    registerItemTypes();
    registerLedgerTypes();
}

}  // namespace game

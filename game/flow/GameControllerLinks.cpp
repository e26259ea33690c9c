/*
 * Gives the gameplay controller free functions for reaching missions, the shop, vehicles and the
 * pet without handling their components itself. Most functions look up a component or instance,
 * test it, and then do one small step, returning null, false or empty parts when it is absent. The
 * vehicle functions gather differing components into one BodyParts record: standingAt starts from
 * what the character has found, partsOf from a given object. The pointers in that record are
 * borrowed and may be null, so they should be used at once and not stored.
 */
#include "game/flow/GameControllerLinks.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/vehicles/VehicleController.h"
#include "engine/vehicles/VehicleSceneManager.h"
#include "game/character/CharactorController.h"
#include "game/character/dogController.h"
#include "game/flow/OV_Mission.h"
#include "game/items/StoreEnterZone.h"
#include "game/items/StoreItemManager.h"
#include "game/vehicles/HelicopterFuel.h"
#include "game/vehicles/HelicopterStats.h"
#include "game/vehicles/HoverBoardStats.h"
#include "game/vehicles/TruckStatsVehicle.h"
#include "game/vehicles/bikeHandler.h"

namespace game::gclinks {

namespace {

// The vehicle's own component comes first, then one among its children. Callers may pass null and
// get null back.
TruckStatsVehicle* statsOf(engine::GameObject* vehicle) {
    if (!vehicle) return nullptr;
    if (auto* s = vehicle->getComponent<TruckStatsVehicle>()) return s;
    return vehicle->getComponentInChildren<TruckStatsVehicle>(true);
}

// Widens the search in steps, from the object itself to its parents and then its children, and
// stops at the first hit.
template <class T>
T* onOrBelow(engine::GameObject* o) {
    if (!o) return nullptr;
    if (T* c = o->getComponent<T>()) return c;
    if (T* c = o->getComponentInParent<T>()) return c;
    return o->getComponentInChildren<T>(true);
}

// Without a condition component the record holds just the body, and its id stays -1. This is the
// only builder that fills in chase, so a missing chase tells the caller that the body has no
// camera values of its own.
BodyParts vehicleParts(engine::GameObject* vehicle) {
    BodyParts parts;
    parts.body = vehicle;
    TruckStatsVehicle* stats = statsOf(vehicle);
    if (!stats) return parts;
    parts.id = stats->Car_Id;
    parts.exits = {stats->getOutPos.get(), stats->getOutPos1.get(), stats->getOutPos2.get()};
    parts.entryZone = stats->TPSEnterZone.get();
    parts.engineSound = stats->TruckSound.get();
    if (stats->Driver) parts.drivers.push_back(stats->Driver.get());
    parts.controls.push_back(stats);
    parts.chase = BodyParts::Chase{stats->Distance, stats->Height, stats->Pitch};
    return parts;
}

BodyParts bikeParts(bikeHandler* bike) {
    BodyParts parts;
    if (!bike) return parts;
    parts.body = bike->gameObject();
    // A bike has a single exit point, so the other two slots stay null. Its id stays -1 and
    // controls stays empty.
    parts.exits[0] = bike->GetOutPosition.get();
    parts.entryZone = bike->EnterZone.get();
    parts.engineSound = bike->BikeSound.get();
    // Drivers are copied without a null test, which keeps their order and positions but means an
    // entry can be null.
    for (const auto& d : bike->Drivers) parts.drivers.push_back(d.get());
    return parts;
}

BodyParts heliParts(HelicopterStats* heli) {
    BodyParts parts;
    if (!heli) return parts;
    parts.body = heli->gameObject();
    parts.exits[0] = heli->GetOutPosition.get();
    parts.entryZone = heli->BlueEnterZone.get();
    parts.controls.push_back(heli);
    // The fuel component may sit on a parent or child of the helicopter. When found it follows the
    // helicopter's own component in controls.
    if (auto* fuel = onOrBelow<HelicopterFuel>(heli->gameObject())) parts.controls.push_back(fuel);
    return parts;
}

BodyParts hoverParts(HoverBoardStats* board) {
    BodyParts parts;
    if (!board) return parts;
    parts.body = board->gameObject();
    parts.id = board->Car_Id;
    parts.exits = {board->GetOutPosition.get(), board->getOutPos1.get(), board->getOutPos2.get()};
    parts.entryZone = board->TPSEnterZone.get();
    parts.engineSound = board->TruckSound.get();
    // Here the driver is added only if set, so an empty list means the board has no figure to
    // show.
    if (board->Driver) parts.drivers.push_back(board->Driver.get());
    parts.controls.push_back(board);
    return parts;
}

}  // namespace

bool isMission() {
    const OV_Mission* m = OV_Mission::instance();
    return m && m->IsMission;
}

engine::GameObject* missionLayout() {
    const OV_Mission* m = OV_Mission::instance();
    return m ? m->CurrentLevelClone.get() : nullptr;
}

// Calling this twice is harmless: the first call empties the reference after destroying the
// layout, and the second returns early.
void destroyMissionLayout() {
    OV_Mission* m = OV_Mission::instance();
    if (!m || !m->CurrentLevelClone) return;
    engine::Runtime::current().destroy(m->CurrentLevelClone.get());
    m->CurrentLevelClone.reset();
}

// Sets the countdown's value but does not start it; startAuctionCountdown raises the running flag
// separately.
void endMissionOnComplete(const AdsManager* ads) {
    OV_Mission* m = OV_Mission::instance();
    if (!m) return;
    m->IsMission = false;
    m->SpinTimeRemaining = OV_Mission::IntervalSeconds(ads);
}

void startAuctionCountdown() {
    if (OV_Mission* m = OV_Mission::instance()) m->SpinTimerIsRuning = true;
}

void backFromAuction() {
    if (OV_Mission* m = OV_Mission::instance()) m->BackFromAuction();
}

bool anyShopItemActive() {
    const StoreItemManager* store = StoreItemManager::instance();
    return store && store->anyEntryActive();
}

void resetShopkeeper() {
    if (StoreEnterZone* zone = StoreEnterZone::Instance()) zone->Shopkeeper();
}

void hideShopSellButton() {
    StoreEnterZone* zone = StoreEnterZone::Instance();
    if (zone && zone->SellBtn) zone->SellBtn->setActive(false);
}

engine::GameObject* cargoHolderOf(engine::GameObject* truck) {
    TruckStatsVehicle* stats = statsOf(truck);
    return stats ? stats->ItemsInTruck.get() : nullptr;
}

void restoreTruck(engine::GameObject* truck) {
    TruckStatsVehicle* stats = statsOf(truck);
    // A null truck, or one without a condition component, falls back to the shared instance.
    // rearmLowFuelPanel has no such fallback and changes nothing in that case.
    if (!stats) stats = TruckStatsVehicle::Instance();
    if (stats) stats->TruckHealthAndFuel();
}

void rearmLowFuelPanel(engine::GameObject* truck) {
    if (TruckStatsVehicle* stats = statsOf(truck)) stats->OnetimeFill = false;
}

BodyParts standingAt(Body body) {
    const CharactorController* character = CharactorController::instance();
    switch (body) {
        case Body::Vehicle: {
            TruckStatsVehicle* stats = character ? character->VehicleOutPose.get() : nullptr;
            // The body is the object carrying the component, which may be a child of the vehicle's
            // root object.
            return stats ? vehicleParts(stats->gameObject()) : BodyParts{};
        }
        case Body::Motorbike:
            return bikeParts(character ? character->OutPosOfBike.get() : nullptr);
        case Body::Helicopter:
            return heliParts(character ? character->OutPosOfHeli.get() : nullptr);
        case Body::Hoverboard:
            return hoverParts(character ? character->HoverboardOutPose.get() : nullptr);
    }
    return {};
}

// The order decides what an object counts as when it carries several of these components: the
// condition component wins, then bike, helicopter and hoverboard. Bikes and hoverboards are
// matched on the object itself, helicopters also on its parents and children. An unrecognised
// object still comes back as the body, with no other parts.
BodyParts partsOf(engine::GameObject* vehicle) {
    if (!vehicle) return {};
    if (statsOf(vehicle)) return vehicleParts(vehicle);
    if (auto* bike = vehicle->getComponent<bikeHandler>()) return bikeParts(bike);
    if (auto* heli = onOrBelow<HelicopterStats>(vehicle)) return heliParts(heli);
    if (auto* board = vehicle->getComponent<HoverBoardStats>()) return hoverParts(board);
    BodyParts parts;
    parts.body = vehicle;
    return parts;
}

// After this, standingAt(Body::Vehicle) describes this vehicle. If it has no condition component,
// the character keeps the previous one.
void setStandingVehicle(engine::GameObject* vehicle) {
    CharactorController* character = CharactorController::instance();
    if (!character || !vehicle) return;
    TruckStatsVehicle* stats = statsOf(vehicle);
    if (stats) character->VehicleOutPose.reset(stats);
}

void setActiveBike(engine::GameObject* bike) {
    if (!bike) return;
    if (auto* handler = bike->getComponent<bikeHandler>()) handler->ActiveBike.reset(bike);
}

void setBikeRider(engine::GameObject* bike, bool shown) {
    auto* handler = bike ? bike->getComponent<bikeHandler>() : nullptr;
    if (!handler) return;
    if (shown) {
        handler->ActiveDriver(0);
    } else {
        handler->DeActiveAllDrivers();
    }
}

void hideEnterButtons() {
    if (CharactorController* character = CharactorController::instance()) character->DisableAllEnterButtons();
}

void hideEnterButton(Body body) {
    CharactorController* character = CharactorController::instance();
    if (!character) return;
    // Points at the character's own reference, so the cases only select a button and the null
    // tests are made once below.
    const engine::ObjRef* button = nullptr;
    switch (body) {
        case Body::Vehicle: button = &character->EnterBtn; break;
        case Body::Motorbike: button = &character->MoterCycleEnterBtn; break;
        case Body::Helicopter: button = &character->HelicopterEnterBtn; break;
        case Body::Hoverboard: button = &character->HoverdBoardEnterBtn; break;
    }
    if (button && *button) (*button)->setActive(false);
}

// Acts on the pet registered as the current instance. Showing it reactivates its object, which
// resets an unfinished throw through onEnable.
void setDogShown(bool shown) {
    dogController* dog = dogController::instance();
    if (!dog) return;
    if (shown) {
        dog->Petstrue();
    } else {
        dog->PetsFalse();
    }
}

void showBikeEntryZone(engine::GameObject* bike, bool shown) {
    if (!bike) return;
    auto* handler = bike->getComponent<bikeHandler>();
    if (handler && handler->EnterZone) handler->EnterZone->setActive(shown);
}

}  // namespace game::gclinks

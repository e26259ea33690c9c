/*
 * Follows what the character is standing at through trigger events and makes itself reachable
 * through a shared instance slot. Entering a zone hides the buttons, then the zone's tag decides
 * which reference is filled and which button appears; the exit handler empties the vehicle
 * references and hides the buttons again. Zones tagged as player vehicles are also registered with
 * the vehicle scene manager on entry and deregistered on exit. Pedestrians get no button and are
 * only stopped and released.
 */
#include "game/character/CharactorController.h"

#include "engine/core/Shown.h"

#include <variant>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Text.h"
#include "engine/vehicles/VehicleController.h"
#include "engine/vehicles/VehicleSceneManager.h"
#include "engine/world/nav/NavMesh.h"
#include "engine/world/nav/NavMeshAgent.h"
#include "game/character/PedestrianHold.h"
#include "game/services/AdsManager.h"
#include "game/services/InstanceSlot.h"
#include "game/vehicles/HelicopterStats.h"
#include "game/vehicles/HoverBoardStats.h"
#include "game/vehicles/TruckStatsVehicle.h"
#include "game/vehicles/bikeHandler.h"

namespace game {

using engine::GameObject;

namespace {

// The pet number of a wandering pet's zone, read through the registry so the character
// does not depend on the pet's code.
bool petNumber(const GameObject& zone, int32_t& out) {
    // Finds the component by its type name and reads the ID field by name as well. The first DogId
    // settles the answer, and out is written only when the result is true.
    for (const auto& c : zone.components()) {
        if (c->typeName() != "DogId") continue;
        const engine::ComponentType* type = engine::Registry::instance().typeOf(*c);
        const engine::FieldInfo* id = type ? type->field("ID") : nullptr;
        if (!id) return false;
        const engine::Value v = id->get(c.get());
        if (const auto* i = std::get_if<int32_t>(&v)) {
            out = *i;
            return true;
        }
        return false;
    }
    return false;
}

}  // namespace

CharactorController* CharactorController::instance() { return InstanceSlot<CharactorController>::get(); }

void CharactorController::start() {
    // From here on instance() finds this component; a controller started later takes the slot
    // over.
    InstanceSlot<CharactorController>::current().instance.reset(this);
    Handler.reset(AdsManager::Instance());
}

// Has nothing to give until start has stored the manager.
AdsManager* CharactorController::adsManager() const { return Handler.get(); }

void CharactorController::onDestroy() {
    auto& slot = InstanceSlot<CharactorController>::current();
    // A newer controller may already hold the slot, and it must stay published when this one goes.
    if (slot.instance.get() == this) slot.instance.reset();
}

void CharactorController::show(const engine::ObjRef& button, bool shown) {
    engine::setShown(button, shown);
}

void CharactorController::DisableAllEnterButtons() {
    // Only the buttons change here; the vehicle references and petid keep their values.
    show(EnterBtn, false);
    show(MoterCycleEnterBtn, false);
    show(HelicopterEnterBtn, false);
    show(HoverdBoardEnterBtn, false);
    show(ChangePetBtn, false);
}

void CharactorController::onTriggerEnter(engine::Collider& other) {
    GameObject* zone = other.gameObject();
    if (!zone) return;
    // Handled ahead of the tag chain below, which has no case for pedestrians.
    if (zone->compareTag("Human")) stopPedestrian(*zone);
    // Hiding all five first leaves at most one showing, so stepping from a bike's zone straight
    // into a helicopter's swaps the buttons.
    DisableAllEnterButtons();
    if (zone->compareTag("PlayerVehicle")) {
        TruckStatsVehicle* stats = zone->getComponentInParent<TruckStatsVehicle>();
        VehicleOutPose.reset(stats);
        engine::VehicleController* vehicle = stats ? stats->Player.get() : nullptr;
        // The vehicle named by the stats comes first; the search up the parents covers a zone
        // without stats or with an empty Player.
        if (!vehicle) vehicle = zone->getComponentInParent<engine::VehicleController>();
        engine::VehicleSceneManager::current().registerPlayerVehicle(vehicle);
        show(EnterBtn, true);
    } else if (zone->compareTag("Pet")) {
        if (!petNumber(*zone, petid)) engine::log::warn("pet zone '{}' has no pet number", zone->path());
        show(ChangePetBtn, true);
    } else if (zone->compareTag("MotorCycle")) {
        bikeHandler* bike = zone->getComponentInParent<bikeHandler>();
        OutPosOfBike.reset(bike);
        show(MoterCycleEnterBtn, true);
        // Marks the bike's own object as its active one; the check is needed because a tagged zone
        // may have no bikeHandler above it.
        if (bike) bike->ActiveBike.reset(bike->gameObject());
    } else if (zone->compareTag("Helicopter")) {
        OutPosOfHeli.reset(zone->getComponentInParent<HelicopterStats>());
        show(HelicopterEnterBtn, true);
    } else if (zone->compareTag("HoverdBoard")) {
        HoverboardOutPose.reset(zone->getComponentInParent<HoverBoardStats>());
        show(HoverdBoardEnterBtn, true);
    }
}

void CharactorController::onTriggerExit(engine::Collider& other) {
    GameObject* zone = other.gameObject();
    if (!zone) return;
    // Pet zones have no branch of their own below, so their button is hidden here, before the tag
    // is looked at.
    show(ChangePetBtn, false);
    if (zone->compareTag("PlayerVehicle")) {
        VehicleOutPose.reset();
        engine::VehicleSceneManager::current().deregisterPlayerVehicle();
        show(EnterBtn, false);
    } else if (zone->compareTag("MotorCycle")) {
        OutPosOfBike.reset();
        show(MoterCycleEnterBtn, false);
    } else if (zone->compareTag("Helicopter")) {
        OutPosOfHeli.reset();
        show(HelicopterEnterBtn, false);
    } else if (zone->compareTag("HoverdBoard")) {
        HoverboardOutPose.reset();
        show(HoverdBoardEnterBtn, false);
    } else if (zone->compareTag("Human")) {
        // Pairs with the stop in onTriggerEnter; without it the pedestrian would go on waiting.
        releasePedestrian(*zone);
    }
}

void CharactorController::reflect(engine::TypeBuilder<CharactorController>& b) {
    // Members are registered under strings, and a reader such as petNumber finds a field by that
    // string, so changing one breaks lookups that use the old name. Handler has no entry; start
    // fills it.
    b.field("EnterBtn", &CharactorController::EnterBtn)
        .field("VehicleOutPose", &CharactorController::VehicleOutPose)
        .field("HoverboardOutPose", &CharactorController::HoverboardOutPose)
        .field("ChangePetBtn", &CharactorController::ChangePetBtn)
        .field("OutPosOfBike", &CharactorController::OutPosOfBike)
        .field("MoterCycleEnterBtn", &CharactorController::MoterCycleEnterBtn)
        .field("HelicopterEnterBtn", &CharactorController::HelicopterEnterBtn)
        .field("HoverdBoardEnterBtn", &CharactorController::HoverdBoardEnterBtn)
        .field("OutPosOfHeli", &CharactorController::OutPosOfHeli)
        .field("BallThroughText", &CharactorController::BallThroughText)
        .field("Pets", &CharactorController::Pets)
        .field("DemoPets", &CharactorController::DemoPets)
        .field("Pets_btn", &CharactorController::Pets_btn)
        .field("Pets_Wait_Image", &CharactorController::Pets_Wait_Image)
        .field("PetName", &CharactorController::PetName)
        .field("_Name", &CharactorController::_Name)
        .field("PetsNames", &CharactorController::PetsNames)
        .field("petid", &CharactorController::petid)
        .field("L", &CharactorController::L)
        .field("MobilePhone", &CharactorController::MobilePhone)
        .op("DisableAllEnterButtons", &CharactorController::DisableAllEnterButtons);
}

}  // namespace game

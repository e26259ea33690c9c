// The town's marked zones as a player vehicle meets them: the auction entrance, the
// barriers, the pawn shop, pedestrians, the vehicle parking, and near misses with
// traffic cars.
#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/media/Animator.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Text.h"
#include "engine/vehicles/VehicleController.h"
#include "engine/vehicles/VehicleSceneManager.h"
#include "engine/world/nav/NavMesh.h"
#include "engine/world/nav/NavMeshAgent.h"
#include "game/character/PedestrianHold.h"
#include "game/flow/OV_GameController.h"
#include "game/flow/OV_SaveData.h"
#include "game/ledger/MissionLedger.h"
#include "game/services/Narration.h"
#include "game/vehicles/TruckStatsVehicle.h"
#include "game/vehicles/TruckStatsVehicleRules.h"

namespace game {

using engine::GameObject;
using engine::VehicleSceneManager;


// Counts how often the vehicle currently touches a zone and returns true only for the first touch.
// A second enter of the same zone raises its count to 2 and returns false, so the zone's effects
// run once per visit.
bool TruckStatsVehicle::addOverlap(engine::Collider& zone) {
    // Entries whose collider no longer resolves are dropped first, so the list does not grow with
    // zones that are gone.
    std::erase_if(overlaps_, [](const auto& o) { return !o.first; });
    for (auto& [ref, count] : overlaps_) {
        if (ref.get() == &zone) return ++count == 1;
    }
    overlaps_.emplace_back(&zone, 1);
    return true;
}

// Returns true when the last touch ends. With a count of 2, the first exit lowers it to 1 and
// returns false, and the second erases the entry and returns true.
bool TruckStatsVehicle::removeOverlap(engine::Collider& zone) {
    for (auto it = overlaps_.begin(); it != overlaps_.end(); ++it) {
        if (it->first.get() != &zone) continue;
        if (--it->second > 0) return false;
        overlaps_.erase(it);
        return true;
    }
    // An exit without a recorded enter (the zone came up around the vehicle while it
    // was hidden): still the vehicle leaving it.
    return true;
}

// The vehicle's own boarding zone is a trigger too, and reports every solid it touches
// (a traffic car's body, a wall) as well: only trigger zones are zones here.
void TruckStatsVehicle::onTriggerEnter(engine::Collider& other) {
    GameObject* zone = other.gameObject();
    // addOverlap() must stay last in the condition because it changes the count; a solid collider
    // is turned away before it can be recorded.
    if (!zone || !other.isTrigger() || !addOverlap(other)) return;
    enterZone(*zone, OV_GameController::instance());
}

void TruckStatsVehicle::onTriggerExit(engine::Collider& other) {
    GameObject* zone = other.gameObject();
    if (!zone || !other.isTrigger() || !removeOverlap(other)) return;
    exitZone(*zone, OV_GameController::instance());
}

void TruckStatsVehicle::enterZone(GameObject& zone, OV_GameController* gc) {
    if (zone.compareTag("BidEnterPoint")) {
        if (gc) {
            if (gc->ObjectiveParent) gc->ObjectiveParent->setActive(true);
            if (gc->ObjectiveText) gc->ObjectiveText->setText("EXIT FROM TRUCK AND GO TO BIDDING POINT!");
        }
        if (auto* box = zone.getComponent<engine::BoxCollider>()) box->setEnabled(false);
        invoke("objectiveParentFalse", 4.0f);
    }
    if (zone.compareTag("Barrier")) {
        if (auto* anim = zone.getComponent<engine::Animator>()) anim->setBool("barrier", true);
    }
    if (zone.compareTag("PawanShop")) {
        if (gc) {
            if (gc->InstructionPanel) gc->InstructionPanel->setActive(false);
            if (gc->InstructionText) {
                gc->InstructionText->setText("GO INSIDE THE STORE AND SELL ITEMS TO THE SHOP KEEPER!");
            }
        }
        Narration::sayMale(Narration::kGuide, "go inside the store and sell items to the shop keeper!");
        if (gc) {
            if (gc->InstructionPanel) gc->InstructionPanel->setActive(true);
            gc->InstructionImagShow(3);
        }
        invoke("objectiveParentFalse", 4.0f);
        if (gc) gc->ExitAfterAd();
        zone.setActive(false);
    }
    if (zone.compareTag("Human")) stopPedestrian(zone);
    if (zone.compareTag("VehicleParking")) {
        if (gc) gc->ExitAfterAd();
        // Paid before the level completes, so the mission's record counts the delivery.
        OV_SaveData& save = OV_SaveData::Instance();
        save.addCoins(TruckStatsVehicleRules::kParkingCoins);
        MissionLedger::Instance().noteSale(ledgerName(gc), SaleChannel::Delivered,
                                           TruckStatsVehicleRules::kParkingCoins);
        if (gc) gc->levelCompleted();
    }
}

std::string TruckStatsVehicle::ledgerName(const OV_GameController* gc) const {
    // A won vehicle is one of the kinds the player can own, which carry the kind's name
    // while the player owns one; otherwise it goes by its own object's name.
    if (gc) {
        for (const auto& owned : gc->players) {
            const auto* stats = owned ? owned->getComponent<TruckStatsVehicle>() : nullptr;
            if (stats && stats != this && stats->Car_Id == Car_Id) return owned->name();
        }
    }
    return gameObject()->name();
}

void TruckStatsVehicle::exitZone(GameObject& zone, OV_GameController* gc) {
    if (zone.compareTag("Barrier")) {
        if (auto* anim = zone.getComponent<engine::Animator>()) anim->setBool("barrier", false);
    }
    if (zone.compareTag("Human")) releasePedestrian(zone);
    // Tried for every zone that is left; nearMiss() itself filters by the traffic layer.
    nearMiss(zone, gc);
}

// Judged on leaving a traffic car's trigger, when the car has been passed, not on reaching it. A
// counted hit on the way closes canRecieveDamage and so cancels the reward.
void TruckStatsVehicle::nearMiss(GameObject& zone, OV_GameController* gc) {
    const engine::VehicleController* active = VehicleSceneManager::current().activePlayerVehicle();
    const bool traffic = zone.layer() == engine::Layers::nameToLayer("TrafficVehicle");
    // Only the vehicle the player drives earns from passing traffic.
    const bool driven = active && active == Player.get();
    // Without an active vehicle the speed is 0. The test is signed, so 100 forwards qualifies and
    // -100 in reverse does not.
    const float speed = active ? active->speed() : 0.0f;
    if (!TruckStatsVehicleRules::nearMissPays(traffic, driven, canRecieveDamage, speed)) return;
    if (gc && gc->GiftCoins) gc->GiftCoins->setActive(true);
    invoke("GiftCoinsFalse", 2.1f);
    // The same deadline check as in onCollisionEnter(). Since the flag is shared, a near-miss
    // sound never starts over a crash sound that is still marked as playing, though the reward
    // display appears all the same.
    if (isSoundPlaying && engine::Time::time() >= soundEnds_) isSoundPlaying = false;
    if (!isSoundPlaying && gc) playPicked(gc->TrafficCrossSounds, TruckStatsVehicleRules::kNearMissSounds);
}

}  // namespace game

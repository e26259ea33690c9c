/*
 * Puts a mission back to its beginning by undoing what the last attempt left and then repeating
 * the set-up of a first start. The old attempt is closed first: timer, ledger entry, layout and
 * truck contents. Then placeStoredLayout() builds the layout from the stored index, and the timer,
 * route and panels are set again.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/core/Shown.h"
#include "game/character/AnimatorControllerSwitcher.h"
#include "game/flow/GameControllerViews.h"
#include "game/flow/OV_GameController.h"
#include "game/flow/OV_Mission.h"
#include "game/flow/StoreKeys.h"
#include "game/items/MyStoreItem.h"
#include "game/ledger/MissionLedger.h"
#include "game/items/StoreItemManager.h"
#include "game/items/Store_Item.h"
#include "game/vehicles/TruckStatsVehicle.h"

// Restarting the mission under way: the same layout again, from the start, with no fee
// and without counting as a new mission.

namespace game {

// Outside a mission there is no layout to repeat, so the controller's own restart() is used. The
// pause clean-up at the end runs on both paths.
void OV_Mission::RestartSameMission() {
    OV_GameController* gc = OV_GameController::instance();
    if (IsMission) {
        RestartSameMissionAfterAd();
        if (gc) engine::setShown(gc->Game_Elements.PauseMenu, false);
    } else if (gc) {
        gc->restart();
    }
    if (gc) {
        gc->ResumeBtnBoolAd();
        gc->playBtnSound();
    }
}

// Also registered as an operation of its own, so it cannot rely on IsMission being set and sets it
// itself.
void OV_Mission::RestartSameMissionAfterAd() {
    OV_GameController* gc = OV_GameController::instance();
    if (gc && gc->inCar) gc->ExitAfterAd();
    engine::Time::setTimeScale(1.0f);
    IsMission = true;
    // The running timer is cancelled before MissionTimmer() starts the new one further down, so
    // that two do not run together.
    if (gc) gc->MissionTimmerCancel();
    // The attempt under way ends here (a failed one has ended already); the new one pays
    // no fee.
    MissionLedger& ledger = MissionLedger::Instance();
    ledger.end(MissionOutcome::Restarted);
    // No new draw is made: the key still holds the index written by MissionsInstantiate().
    ledger.begin(keys::read(keys::randomMission), 0);

    // Destroyed before the new copy is placed, because placeStoredLayout() overwrites
    // CurrentLevelClone and the old layout could then no longer be reached.
    if (engine::GameObject* old = CurrentLevelClone.get()) engine::destroy(old);
    CurrentLevelClone.reset();
    if (gc) {
        gc->AllDoorClose();
        gc->TruckObjectsDestroy();
        gc->TPSandVehiclePositionOnComplete();
        if (engine::GameObject* truck = gc->LastActivePlayerTruck.get()) {
            if (auto* box = truck->getComponent<engine::BoxCollider>()) box->setEnabled(true);
            // Non-kinematic hands the truck back to the physics, so forces and gravity move it
            // again.
            if (auto* body = truck->getComponent<engine::Rigidbody>()) body->setIsKinematic(false);
            if (!gc->inCar) {
                if (auto* stats = truck->getComponent<TruckStatsVehicle>()) engine::setShown(stats->TPSEnterZone, true);
            }
        }
    }
    // An item may have been in the character's hands when the mission ended.
    if (AnimatorControllerSwitcher* animations = AnimatorControllerSwitcher::instance()) {
        animations->SwitchToController1();
    }
    engine::GameObject* layout = placeStoredLayout();

    // The layout is already replaced at this point, even without a controller.
    if (!gc) return;
    engine::setShown(gc->AuctionBtn, false);
    gc->inAuction = true;
    engine::setShown(gc->Game_Elements.Timer, true);
    engine::setShown(gc->FootPathPawanShop, true);
    gc->LevelTime = kMissionSeconds;
    gc->MissionTimmer();
    engine::setShown(TruckParkForPawanShop, true);
    if (layout && layout->childCount() > 0) gcviews::startRoute(*gc, layout->child(0));
    engine::setShown(gc->Game_Elements.LevelFailed, false);
    engine::setShown(gc->MobileBtn, true);
    engine::setShown(gc->OnlineSellBtn, false);
    if (StoreItemManager* shop = StoreItemManager::instance()) {
        // Hides the shop's items from both lists, so none stays on display from the attempt that
        // ended.
        for (auto& item : shop->AllItemsScript) engine::setShown(item, false);
        for (auto& item : shop->ItemsScriptOnline) engine::setShown(item, false);
    }
    gc->HideMB();
    if (TruckStatsVehicle* truck = TruckStatsVehicle::Instance()) truck->TruckHealthAndFuel();
}

}  // namespace game

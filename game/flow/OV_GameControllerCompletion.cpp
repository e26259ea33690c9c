// Completing a level: rewards, the level unlock, clearing the mission and the cargo, and
// putting the character and the truck somewhere to start the next mission from.
#include "game/flow/OV_GameController.h"

#include "engine/core/Runtime.h"
#include "engine/media/Animator.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/flow/GameControllerLinks.h"
#include "game/flow/GameControllerRules.h"
#include "engine/core/Shown.h"
#include "game/flow/OV_SaveData.h"
#include "game/flow/StoreKeys.h"
#include "game/ledger/MissionLedger.h"
#include "game/services/AdsManager.h"
#include "game/services/Analytics.h"

namespace game {

namespace {

// Closes a finished mission and prepares the scene for the next one. CompleteMission decides
// whether the level is done, and levelCompleted then ends the ledger entry, pays the rewards,
// stops the countdown, may unlock a level, clears the cargo and repositions the truck and a
// walking character. The completion panel comes later, from a routine. The two helpers here move
// objects and empty cargo holders, and both do nothing when given a null object.
void placeAt(engine::GameObject* object, const engine::GameObject* place) {
    if (!object || !place) return;
    const auto& t = place->transform();
    object->transform().setPositionAndRotation(t.position(), t.rotation());
    // Without zeroing both velocities, a truck that was still rolling would carry its motion on
    // from the new place.
    if (auto* body = object->getComponent<engine::Rigidbody>()) {
        body->setVelocity(glm::vec3(0.0f));
        body->setAngularVelocity(glm::vec3(0.0f));
    }
}

void destroyGrandchildren(engine::GameObject* holder) {
    if (!holder) return;
    auto& rt = engine::Runtime::current();
    // Only what lies in the slots is destroyed; the slots, as direct children of the holder, stay
    // for later cargo.
    for (const auto& slot : holder->children()) {
        for (const auto& item : slot->children()) rt.destroy(item.get());
    }
}

}  // namespace

// Does nothing until CompleteLevelBool is set and no shop item is active. The flag is cleared
// after the completion, so a later call pays nothing until it is set again.
void OV_GameController::CompleteMission() {
    if (!CompleteLevelBool) return;
    if (gclinks::anyShopItemActive()) return;
    levelCompleted();
    CompleteLevelBool = false;
    HideMB();
}

void OV_GameController::levelCompleted() {
    MissionLedger::Instance().end(MissionOutcome::Completed);
    gclinks::endMissionOnComplete(Handler.get());

    engine::setShown(Game_Elements.Timer, false);
    engine::setShown(InstructionPanel, false);
    EnterForBiddingBool = false;
    engine::setShown(MobileBtn, true);
    inAuction = false;

    checkLevelReward();

    engine::setShown(AuctionBtn, true);
    // Ends the ticks, so GameTimer cannot reach zero and fail a level that is already completed.
    MissionTimmerCancel();

    OV_SaveData& save = OV_SaveData::Instance();
    // The stored level rises by one at most, and only if the rule accepts it together with the
    // level played and the playable limit.
    if (gcrules::unlocksNextLevel(save.Level(), save.CurrentLevel, playableLevels)) save.setLevel(save.Level() + 1);

    engine::setShown(Game_Elements.levelCompleteText, true);
    LevelCompleteEvent.invoke(gameObject());
    // The routine waits three seconds before it swaps the text for the panel; the clearing below
    // does not wait for it.
    startRoutine(completionDisplay());

    engine::setShown(Game_Elements.ItemStorePanel, false);
    engine::setShown(Game_Elements.ItemStorePanelOnline, false);
    AllDoorClose();

    gclinks::destroyMissionLayout();
    TruckObjectsDestroy();

    // Only the route stops: its object stays, for the next mission's route.
    if (Route) Route->stopAndHide();
    engine::setShown(FootPathPawanShop, false);

    // A flat bonus for each completion, separate from the level's own gemReward, which
    // checkLevelReward handles.
    save.addGems(100);
    ++xp;
    keys::write(keys::xp, xp);

    engine::setShown(StorEnterPartical, false);
    engine::setShown(InstructionPanel, false);
    engine::setShown(OnlineSellBtn, false);
    engine::setAllShown(players, true);
    engine::setAllShown(playersOpenWorld, true);

    TPSandVehiclePositionOnComplete();
    gclinks::resetShopkeeper();
    Analytics::LogEvent("GC_Mission_Complete");
}

engine::Routine OV_GameController::completionDisplay() {
    co_await engine::WaitSeconds{3.0f};
    engine::setShown(Game_Elements.levelCompleteText, false);
    engine::setShown(Game_Elements.LevelComplete, true);
    ShowMB();
    ShowIntAd();
}

// Pays the reward of CurrentLevel and hides the displays with nothing to show. A reward level with
// coinReward 500 and gemReward 0 adds 500 coins, writes "500" to its label and hides the gem
// object.
void OV_GameController::checkLevelReward() {
    const int32_t current = OV_SaveData::Instance().CurrentLevel;
    // CurrentLevel is checked before it indexes levels: with five levels, a value of 5 or -1 is
    // treated as a level without a reward.
    const bool known = current >= 0 && current < static_cast<int32_t>(levels.size());
    if (!known || !levels[static_cast<size_t>(current)].isRewardBase) {
        engine::setShown(Game_Elements.gameCompleteRewardCoinsObj, false);
        engine::setShown(Game_Elements.gameCompleteRewardGemsObj, false);
        engine::setShown(Game_Elements.doubleRewardBtn, false);
        return;
    }
    const Level_Data& level = levels[static_cast<size_t>(current)];
    OV_SaveData& save = OV_SaveData::Instance();
    if (level.coinReward <= 0) {
        engine::setShown(Game_Elements.gameCompleteRewardCoinsObj, false);
    } else {
        if (Game_Elements.levelCompleteReward) Game_Elements.levelCompleteReward->setText(std::to_string(level.coinReward));
        save.addCoins(level.coinReward);
    }
    if (level.gemReward <= 0) {
        engine::setShown(Game_Elements.gameCompleteRewardGemsObj, false);
        return;
    }
    if (!Game_Elements.levelCompleteGem) return;
    Game_Elements.levelCompleteGem->setText(std::to_string(level.gemReward));
    save.addGems(level.gemReward);
}

void OV_GameController::AllDoorClose() {
    for (const auto& door : BidPointDoors) {
        if (!door) continue;
        if (auto* animator = door->getComponent<engine::Animator>()) animator->setBool("OpenOne", false);
    }
}

// Empties the listed holders and also the one looked up from the truck last driven.
void OV_GameController::TruckObjectsDestroy() {
    for (const auto& holder : objectsInTruck) destroyGrandchildren(holder.get());
    destroyGrandchildren(gclinks::cargoHolderOf(LastActivePlayerTruck.get()));
}

void OV_GameController::TPSandVehiclePositionOnComplete() {
    // One number is drawn for both lists, so truck and character go to paired places. Past the end
    // of a list placeOf gives null, and placeAt then leaves the object where it is.
    const int32_t p = engine::Runtime::current().random().range(0, 6);
    engine::GameObject* truck = LastActivePlayerTruck.get();
    // If no truck has been driven yet, the mission truck at entry 0 is moved instead.
    if (!truck && !players.empty()) truck = players.front().get();
    auto placeOf = [p](const std::vector<engine::ObjRef>& list) -> engine::GameObject* {
        return p < static_cast<int32_t>(list.size()) ? list[static_cast<size_t>(p)].get() : nullptr;
    };
    placeAt(truck, placeOf(MissionCompleteVehicleTrans));
    // While the player is driving, only the truck is moved; the character and the truck's physics
    // settings stay as they are.
    if (inCar) return;
    placeAt(TPSCharacter.get(), placeOf(MissionCompleteTpsTrans));
    if (truck) {
        if (auto* box = truck->getComponent<engine::BoxCollider>()) box->setEnabled(true);
        // A body that is no longer kinematic responds to forces and collisions again.
        if (auto* body = truck->getComponent<engine::Rigidbody>()) body->setIsKinematic(false);
    }
}

void OV_GameController::OnMissionInsTruckValue() {
    // Hiding comes first because the last driven truck may itself be in players and has to end up
    // visible.
    engine::setAllShown(players, false);
    engine::setShown(LastActivePlayerTruck, true);
}

void OV_GameController::OnMissionComTruckValue() { engine::setAllShown(players, true); }

}  // namespace game

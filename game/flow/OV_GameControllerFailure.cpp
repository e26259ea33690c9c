// Failing a level, reviving it, and doubling a completion reward; the last two are
// granted by a rewarded ad.
#include "game/flow/OV_GameController.h"

#include "engine/core/Time.h"
#include "game/flow/GameControllerLinks.h"
#include "engine/core/Shown.h"
#include "game/flow/OV_SaveData.h"
#include "game/ledger/MissionLedger.h"
#include "game/services/AdsManager.h"
#include "game/services/Analytics.h"

namespace game {

// Runs in two steps: the countdown stops and the timer text turns white at once, while the failure
// panel comes up three seconds later. The countdown is cancelled first so that it cannot go on
// running during the wait.
engine::Routine OV_GameController::failureSequence() {
    MissionTimmerCancel();
    EnterForBiddingBool = false;
    engine::setShown(StorEnterPartical, false);
    if (Game_Elements.Timer_txt) Game_Elements.Timer_txt->color = {1, 1, 1, 1};

    co_await engine::WaitSeconds{3.0f};
    engine::setShown(Game_Elements.levelFailedText, false);
    engine::setShown(Game_Elements.LevelFailed, true);
    engine::setShown(InstructionPanel, false);
    gclinks::hideShopSellButton();
    engine::setAllShown(playersOpenWorld, true);
    ShowMB();
    Analytics::LogEvent("GP_Mission_Fail");
}

// The callback holds a Ref and checks it, because the controller may be gone by the time the ad
// ends; in that case nothing is revived. The event is logged on each press, whether or not an ad
// was shown or a reward earned.
void OV_GameController::RevivalMission() {
    if (AdsManager* ads = Handler.get()) {
        engine::Ref<OV_GameController> self(this);
        ads->ShowRewardedWithLoading(
            [self] {
                if (OV_GameController* c = self.get()) c->revive();
            },
            true);
    }
    Analytics::LogEvent("GC_Revival_Mission");
}

void OV_GameController::revive() {
    // The same mission goes on: its real end replaces the failure's record.
    MissionLedger::Instance().resumeFailed();
    engine::Time::setTimeScale(1.0f);
    // A revived mission gets 600 seconds, whatever countdown its level normally has. The value has
    // to be in place before MissionTimmer starts the countdown again.
    LevelTime = 600.0f;
    MissionTimmer();
    engine::setShown(Game_Elements.LevelFailed, false);
    engine::setShown(StorEnterPartical, true);
    gclinks::restoreTruck(LastActivePlayerTruck.get());
    HideMB();
}

void OV_GameController::doubleRewardBtn() {
    if (AdsManager* ads = Handler.get()) {
        engine::Ref<OV_GameController> self(this);
        ads->ShowRewardedWithLoading(
            [self] {
                if (OV_GameController* c = self.get()) c->doubleTheReward();
            },
            true);
    }
    playBtnSound();
}

// Only the added half is paid out here. With a coinReward of 500, the entry becomes 1000, the
// label reads 1000 and addCoins receives 500; gems follow the same steps.
void OV_GameController::doubleTheReward() {
    engine::Time::setTimeScale(1.0f);
    gclinks::backFromAuction();
    const int32_t current = OV_SaveData::Instance().CurrentLevel;
    // CurrentLevel is signed and comes from the save, so both ends are checked before the cast. An
    // index outside the list pays nothing, but the button is still hidden.
    if (current >= 0 && current < static_cast<int32_t>(levels.size())) {
        // Doubled in place: later completions of this level in this scene pay the
        // doubled amount.
        Level_Data& level = levels[static_cast<size_t>(current)];
        level.coinReward *= 2;
        level.gemReward *= 2;
        OV_SaveData& save = OV_SaveData::Instance();
        if (Game_Elements.levelCompleteReward) Game_Elements.levelCompleteReward->setText(std::to_string(level.coinReward));
        // The value has just been doubled, so it is even and halving it gives back the exact
        // former amount.
        save.addCoins(level.coinReward / 2);
        if (Game_Elements.levelCompleteGem) Game_Elements.levelCompleteGem->setText(std::to_string(level.gemReward));
        save.addGems(level.gemReward / 2);
    }
    engine::setShown(Game_Elements.doubleRewardBtn, false);
    HideMB();
    Analytics::LogEvent("GP_Level_Complete_Double_Reward");
}

// Declining only sets time running again; the rewards and the level entry stay as they are.
void OV_GameController::NoThanksBtn() {
    engine::Time::setTimeScale(1.0f);
    playBtnSound();
    Analytics::LogEvent("GP_Level_Complete_No_Thanks_Btn");
}

}  // namespace game

/*
 * Runs a state machine that plays missions, one step of one stage per frame. Update first checks
 * for a lost scene, a stage that takes too long and pop-ups, then calls the method of the current
 * stage, which returns the stage to go on with. A change goes through enter, which clears what
 * belonged to the stage before. Each mission is gathered in one current report, which is stored
 * and handed to the callback when the mission ends; a failure stores it too and stops the run.
 */
#include "game/autoplay/AutoPlayer.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "game/autoplay/AutoplayControls.h"
#include "game/autoplay/AutoplayScene.h"
#include "game/flow/OV_GameController.h"
#include "game/flow/OV_SaveData.h"
#include "game/ledger/MissionLedger.h"

namespace game {

using namespace autoplay;


// The count matters as much as the flags: with 3 missions asked for, a run that stopped after 2
// reports is not complete, whatever they say.
bool AutoPlayer::allCompleted() const {
    return static_cast<int32_t>(reports_.size()) == missions &&
           std::all_of(reports_.begin(), reports_.end(), [](const MissionReport& r) { return r.completed; });
}

void AutoPlayer::awake() { engine::Runtime::current().dontDestroyOnLoad(gameObject()); }

// Lets go of the movement axes, which would otherwise stay held with nobody left to release them.
void AutoPlayer::onDestroy() { releaseAxes(); }

const char* AutoPlayer::stageName(Stage s) {
    switch (s) {
        case Stage::WaitForScene: return "waiting for the gameplay scene";
        case Stage::OpenOffer: return "opening the auction house";
        case Stage::StartMission: return "starting the mission";
        case Stage::DriveToAuction: return "driving to the auction";
        case Stage::Auction: return "bidding";
        case Stage::CloseWinPanel: return "closing the win panel";
        case Stage::FetchItem: return "fetching an item";
        case Stage::CarryItem: return "carrying an item to the truck";
        case Stage::BoardTruck: return "boarding the truck";
        case Stage::DriveToShop: return "driving to the pawn shop";
        case Stage::WalkToCounter: return "walking to the counter";
        case Stage::Sell: return "selling";
        case Stage::AwaitCompletion: return "waiting for the level to complete";
        case Stage::BoardWonVehicle: return "boarding the won vehicle";
        case Stage::DriveWonVehicle: return "driving the won vehicle to its parking spot";
        case Stage::ContinueInScene: return "playing on in the same scene";
        case Stage::NextLevel: return "going on to the next level";
        case Stage::Done: return "done";
    }
    return "?";
}

// Restarts the stage clock and releases the axes, so input held for one stage does not carry over
// into the next.
void AutoPlayer::enter(Stage s) {
    if (s != stage_) engine::log::info("autoplay: {}", stageName(s));
    stage_ = s;
    stageTime_ = 0.0f;
    releaseAxes();
    // Each drive follows the route the game shows for it: the last drive's path ends
    // where the last drive ended, which would read as arrived at once.
    routeSeen_.clear();
    drivePilot_.setPath({});
    throughDoorway_ = false;
}

void AutoPlayer::fail(const std::string& why) {
    // The result is written before finishMission, which copies the current report into the list
    // and then blanks it.
    current_.completed = false;
    current_.result = "failed " + why;
    engine::log::warn("autoplay: failed {}; {}", why, describeScreen());
    finishMission();
    // A run that failed once goes no further: the state of the scene is unknown.
    enter(Stage::Done);
}

// Clicks at most one pop-up per call and then waits 0.35 s before the next. On true, update skips
// the stage for that frame, so the stage does not act in the same frame as the click.
bool AutoPlayer::dismissInterruptions() {
    if (pressCooldown_ > 0.0f) return false;
    const char* closed = nullptr;
    if (clickBoundOnlyTo("OV_GameController.RateUsPanelOff")) {
        closed = "the rating request";
    } else if (OV_GameController* c = gc(); c && clickClose(c->Game_Elements.objectivePanel.get())) {
        // A level starts with its objective; a player reads it and carries on.
        closed = "the level's objective";
    }
    if (!closed) return false;
    engine::log::info("autoplay: closed {}", closed);
    pressCooldown_ = 0.35f;
    return true;
}

void AutoPlayer::finishMission() {
    current_.gameSeconds = engine::Time::time() - missionStart_;
    // Income is the change in coins since the mission began: 500 before and 820 now gives 320.
    current_.income = OV_SaveData::Instance().Coins() - cashBefore_;
    // The game's own record of the mission, when it ended in the game: the line and the
    // ledger then say the same.
    const MissionLedger& ledger = MissionLedger::Instance();
    // Only an entry added since this mission started is used; without the count check a mission
    // that left no entry would take over the figures of an earlier one.
    if (ledger.count() > ledgerBefore_ && ledger.last()) current_.takeFrom(*ledger.last());
    reports_.push_back(current_);
    // The report is stored first, so the number passed on starts at 1. The current report is
    // blanked only after the callback has read it.
    if (onReport) onReport(static_cast<int>(reports_.size()), current_);
    current_ = MissionReport{};
}

void AutoPlayer::update() {
    if (stage_ == Stage::Done) return;
    // The scene was reloaded under us (a restart or the next level): start over there.
    if (stage_ != Stage::WaitForScene && stage_ != Stage::NextLevel && gc() != scene_) {
        fail("while " + std::string(stageName(stage_)) + ": the gameplay scene went away");
        return;
    }
    // Unscaled time keeps the timeout and the click cooldown running whatever the game's time
    // scale is.
    const float dt = engine::Time::unscaledDeltaTime();
    stageTime_ += dt;
    pressCooldown_ = std::max(0.0f, pressCooldown_ - dt);
    // Checked before pop-ups are handled, so one that keeps coming back cannot hold the run for
    // ever.
    if (stageTime_ > stageTimeout) {
        fail("while " + std::string(stageName(stage_)) + ": no progress in " + std::to_string(int(stageTimeout)) + " s");
        return;
    }
    if (dismissInterruptions()) return;
    Stage next = stage_;
    switch (stage_) {
        case Stage::WaitForScene: next = waitForScene(); break;
        case Stage::OpenOffer: next = openOffer(); break;
        case Stage::StartMission: next = startMission(); break;
        case Stage::DriveToAuction: next = driveToAuction(); break;
        case Stage::Auction: next = auction(); break;
        case Stage::CloseWinPanel: next = closeWinPanel(); break;
        case Stage::FetchItem: next = fetchItem(); break;
        case Stage::CarryItem: next = carryItem(); break;
        case Stage::BoardTruck: next = boardTruck(); break;
        case Stage::DriveToShop: next = driveToShop(); break;
        case Stage::WalkToCounter: next = walkToCounter(); break;
        case Stage::Sell: next = sell(); break;
        case Stage::AwaitCompletion: next = awaitCompletion(); break;
        case Stage::BoardWonVehicle: next = boardWonVehicle(); break;
        case Stage::DriveWonVehicle: next = driveWonVehicle(); break;
        case Stage::ContinueInScene: next = continueInScene(); break;
        case Stage::NextLevel: next = nextLevel(); break;
        case Stage::Done: break;
    }
    // A stage method may call fail, which has already moved to Done; the second test keeps the
    // stage it then returns from starting the run again.
    if (next != stage_ && stage_ != Stage::Done) enter(next);
}

}  // namespace game

/*
 * Counts down to an auction offer and turns an accepted offer into a running mission. update()
 * lowers SpinTimeRemaining while SpinTimerIsRuning is set and IsMission is not; at zero
 * openOffer() stops game time and shows the auction house. From there MissionsInstantiate() starts
 * a mission or BackFromAuction() winds the countdown up again, and both set the time scale back to
 * 1. The drawn layout index is passed on through the preference store, where placeStoredLayout()
 * reads it for a first start and for a restart alike.
 */
#include "game/flow/OV_Mission.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "engine/content/Instantiate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Runtime.h"
#include "engine/core/Shown.h"
#include "game/flow/GameControllerViews.h"
#include "game/flow/OV_GameController.h"
#include "game/flow/OV_SaveData.h"
#include "game/flow/StoreKeys.h"
#include "game/ledger/MissionLedger.h"
#include "game/services/AdsManager.h"
#include "game/services/InstanceSlot.h"
#include "game/services/Narration.h"

// The countdown, the offer and the start of a mission. The restart of the same layout
// is in OV_MissionRestart.cpp.

namespace game {

OV_Mission* OV_Mission::instance() { return InstanceSlot<OV_Mission>::get(); }

void OV_Mission::awake() { InstanceSlot<OV_Mission>::current().instance.reset(this); }

void OV_Mission::onDestroy() {
    auto& slot = InstanceSlot<OV_Mission>::current();
    if (slot.instance.get() == this) slot.instance.reset();
}

// Registers again after awake(), so this object holds the slot even if another mission's awake()
// ran in between. The remote interval replaces the 45 seconds the field starts with.
void OV_Mission::start() {
    InstanceSlot<OV_Mission>::current().instance.reset(this);
    Handler.reset(AdsManager::Instance());
    SpinTimeRemaining = IntervalSeconds(Handler.get());
}

// Only the leading number counts: "45s" gives 45, "abc" gives 60, "-5" gives 0 and "1e9" is cut to
// 86400. A result of 0 opens the offer on the next update.
float OV_Mission::IntervalSeconds(const AdsManager* ads) {
    constexpr float fallback = 60.0f;
    if (!ads) return fallback;
    const std::string& text = ads->TimerValue;
    const char* begin = text.c_str();
    char* end = nullptr;
    const float value = std::strtof(begin, &end);
    // end equals begin when strtof found no digits at all. The finite check is separate because
    // strtof accepts "inf" and "nan", and a countdown from either would never reach zero.
    if (end == begin || !std::isfinite(value)) {
        engine::log::warn("Mission countdown: remote interval '{}' is not a number of seconds; using {} s.", text,
                          fallback);
        return fallback;
    }
    // A remote value of years would show a countdown no clock face can hold.
    constexpr float longest = 24.0f * 3600.0f;
    if (value > longest) {
        engine::log::warn("Mission countdown: remote interval '{}' is longer than a day; using {} s.", text, longest);
        return longest;
    }
    return value < 0.0f ? 0.0f : value;
}

void OV_Mission::update() {
    // Set before the early return, so the panel also goes away on the frame after the countdown
    // was stopped.
    engine::setShown(SpinTimerPanel, SpinTimerIsRuning && !IsMission);
    if (!SpinTimerIsRuning) return;
    if (SpinTimeRemaining > 0.0f) {
        if (IsMission) return;
        // The step that crosses zero is still displayed, and the offer opens on the following
        // update. deltaTime follows the time scale, so the countdown halts whenever game time
        // does.
        SpinTimeRemaining -= engine::Time::deltaTime();
        DisplayTime(SpinTimeRemaining);
    } else if (!IsMission) {
        openOffer();
    }
}

// Clearing SpinTimerIsRuning is what keeps update() from opening the offer again on every frame,
// since the remaining time stays at 0.
void OV_Mission::openOffer() {
    OV_GameController* gc = OV_GameController::instance();
    if (gc) engine::setShown(gc->AuctionHouse, true);
    SpinTimeRemaining = 0.0f;
    engine::Time::setTimeScale(0.0f);
    SpinTimerIsRuning = false;
    // The very first offer of an install cannot be declined; every later one can, even
    // when an earlier offer in this scene hid the back button.
    const bool first = keys::read(keys::ftAuction) == 0;
    if (gc) engine::setShown(gc->AuctionBackBtn, !first);
    if (first) keys::write(keys::ftAuction, 1);
}

// The added second keeps the text from going below zero on the last step. For 59.5 left, t is
// 60.5, which gives 1 minute, 0 seconds and 50 hundredths: "01:00:50".
std::string OV_Mission::FormatCountdown(float timeToDisplay) {
    float t = timeToDisplay + 1.0f;
    // Written as a negated comparison because every comparison with not-a-number is false, so t <
    // 0 would let it through to the casts.
    if (!(t > 0.0f)) t = 0.0f;  // also catches not-a-number
    t = std::min(t, 1.0e7f);     // the minutes must fit an int
    const int minutes = static_cast<int>(std::floor(t / 60.0f));
    const int seconds = static_cast<int>(std::floor(std::fmod(t, 60.0f)));
    const int hundredths = static_cast<int>(std::floor(std::fmod(t, 1.0f) * 100.0f));
    char buf[48];
    std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", minutes, seconds, hundredths);
    return buf;
}

void OV_Mission::DisplayTime(float timeToDisplay) {
    if (SpinTimeTxt) SpinTimeTxt->setText(FormatCountdown(timeToDisplay));
}

// All refusals come before the first change of state. After them, IsMission is set to stop the
// countdown, the index is stored for placeStoredLayout(), and the fee follows two seconds later
// through TakeStartFee().
void OV_Mission::MissionsInstantiate() {
    // A second press while the first start is under way would charge twice and leave
    // the first layout behind with nothing pointing at it.
    if (IsMission) return;
    OV_GameController* gc = OV_GameController::instance();
    auto& wallet = OV_SaveData::Instance();
    if (wallet.Coins() < kStartFee) {
        if (gc) engine::setShown(gc->LowCashTextAuction, true);
        invoke("LowCashTextAuctionOff", 1.5f);
        return;
    }
    const int drawn = engine::random().range(0, 15);
    // The size is tested first, so the index is valid when the name is looked at. With 10
    // templates set, a draw of 12 is refused here.
    if (drawn >= static_cast<int>(MissionsTemplate.size()) || MissionsTemplate[static_cast<size_t>(drawn)].empty()) {
        // Refused before anything is taken, so a broken scene costs the player nothing.
        engine::log::error("OV_Mission: no mission layout {} in MissionsTemplate ({} set); the mission does not start.",
                           drawn, MissionsTemplate.size());
        return;
    }
    engine::Time::setTimeScale(1.0f);
    if (gc) gc->SwitchToTruckForMission();
    engine::setShown(CoinsMinus, true);
    IsMission = true;
    randomMisiion = drawn;
    // Has to be written before placeStoredLayout(), which reads this key and not randomMisiion. A
    // restart reads it again to get the same layout.
    keys::write(keys::randomMission, drawn);
    MissionLedger::Instance().begin(drawn, kStartFee);

    engine::GameObject* layout = placeStoredLayout();

    if (gc) {
        engine::setShown(gc->AuctionBtn, false);
        gc->inAuction = true;
    }
    invoke("TakeStartFee", 2.0f);
    invoke("AuctionModeBtnOn", 4.0f);
    // Without a controller the layout, the ledger entry and the fee still stand; only the timer,
    // route and texts are left out.
    if (!gc) return;
    engine::setShown(gc->Game_Elements.Timer, true);
    engine::setShown(gc->FootPathPawanShop, true);
    // Set ahead of MissionTimmer() so that the timer starts from the full 600 seconds.
    gc->LevelTime = kMissionSeconds;
    gc->MissionTimmer();
    if (layout && layout->childCount() > 0) gcviews::startRoute(*gc, layout->child(0));
    gc->OnMissionInsTruckValue();
    if (gc->InstructionText) gc->InstructionText->setText("REACH TO THE AUCTION \n PLACE!");
    engine::setShown(gc->InstructionPanel, true);
    Narration::sayFemale(Narration::kGuide,
                         gc->inCar ? "Reach to the auction place." : "enter in the truck and reach to the auction place!");
    gc->InstructionImagShow(0);

    // Counted for new missions only, as a restart does not pass here. A count of 7 is shown as "07
    // / 100".
    gc->AuctionCountInt += 1;
    if (gc->AuctionCount) {
        char buf[32];
        std::snprintf(buf, sizeof buf, "%02d / 100", static_cast<int>(gc->AuctionCountInt));
        gc->AuctionCount->setText(buf);
    }
    engine::Prefs::setInt(keys::count, gc->AuctionCountInt);
    if (gc->inCar && layout && layout->childCount() > 1) {
        layout->child(0)->setActive(true);
        layout->child(1)->setActive(false);
    }
}

// The stored index is checked against the current list, since it comes from the preferences and
// may not fit this scene. On failure CurrentLevelClone is emptied and null returned, so callers
// must test the result before using its children.
engine::GameObject* OV_Mission::placeStoredLayout() {
    const int index = keys::read(keys::randomMission);
    if (index < 0 || index >= static_cast<int>(MissionsTemplate.size())) {
        engine::log::error("OV_Mission: stored mission layout {} is outside MissionsTemplate ({} set).", index,
                           MissionsTemplate.size());
        CurrentLevelClone.reset();
        return nullptr;
    }
    engine::GameObject* layout =
        engine::instantiate(MissionsTemplate[static_cast<size_t>(index)], MissionParents.get());
    CurrentLevelClone.reset(layout);
    if (layout) layout->setActive(true);
    return layout;
}

void OV_Mission::TakeStartFee() {
    auto& wallet = OV_SaveData::Instance();
    wallet.addCoins(-kStartFee);
    engine::setShown(CoinsMinus, false);
}

void OV_Mission::AuctionModeBtnOn() {
    if (AuctionModeBtn) AuctionModeBtn->interactable = true;
}

void OV_Mission::LowCashTextAuctionOff() {
    if (OV_GameController* gc = OV_GameController::instance()) engine::setShown(gc->LowCashTextAuction, false);
}

// The countdown starts over from the full interval, not from where it stood. It runs again only
// when the stored mode is 1; in other modes just game time resumes.
void OV_Mission::BackFromAuction() {
    SpinTimeRemaining = IntervalSeconds(Handler.get());
    engine::Time::setTimeScale(1.0f);
    if (keys::read(keys::mode) == 1) SpinTimerIsRuning = true;
}

// Pauses without touching SpinTimeRemaining, so MissionTimerOffPanel() continues from the same
// second.
void OV_Mission::MissionTimerOnPanel() {
    if (SpinTimerIsRuning) SpinTimerIsRuning = false;
}

void OV_Mission::MissionTimerOffPanel() {
    if (!IsMission && keys::read(keys::mode) == 1) SpinTimerIsRuning = true;
}

void OV_Mission::Timmer() {
    if (OV_GameController* gc = OV_GameController::instance()) gc->GameTimer();
}

// TakeStartFee, AuctionModeBtnOn and LowCashTextAuctionOff are registered under the same strings
// that invoke() is given above. randomMisiion goes out through its getter as read-only, so it
// cannot be set from outside.
void OV_Mission::reflect(engine::TypeBuilder<OV_Mission>& b) {
    using M = OV_Mission;
    b.field("MissionsTemplate", &M::MissionsTemplate)
        .field("MissionParents", &M::MissionParents)
        .field("CurrentLevelClone", &M::CurrentLevelClone)
        .field("CoinsMinus", &M::CoinsMinus)
        .readOnly("randomMisiion", &M::lastDrawnLayout)
        .field("SpinTimerIsRuning", &M::SpinTimerIsRuning)
        .field("SpinTimeRemaining", &M::SpinTimeRemaining)
        .field("IsMission", &M::IsMission)
        .field("SpinTimeTxt", &M::SpinTimeTxt)
        .field("SpinTimerPanel", &M::SpinTimerPanel)
        .field("AuctionModeBtn", &M::AuctionModeBtn)
        .field("TruckParkForPawanShop", &M::TruckParkForPawanShop)
        .op("MissionsInstantiate", &M::MissionsInstantiate)
        .op("RestartSameMission", &M::RestartSameMission)
        .op("RestartSameMissionAfterAd", &M::RestartSameMissionAfterAd)
        .op("BackFromAuction", &M::BackFromAuction)
        .op("MissionTimerOnPanel", &M::MissionTimerOnPanel)
        .op("MissionTimerOffPanel", &M::MissionTimerOffPanel)
        .op("Timmer", &M::Timmer)
        .op("DisplayTime", &M::DisplayTime)
        .op("TakeStartFee", &M::TakeStartFee)
        .op("AuctionModeBtnOn", &M::AuctionModeBtnOn)
        .op("LowCashTextAuctionOff", &M::LowCashTextAuctionOff);
}

}  // namespace game

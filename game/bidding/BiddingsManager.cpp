#include "game/bidding/BiddingsManager.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/media/Narrator.h"
#include "engine/platform/Device.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/bidding/AuctionHud.h"
#include "game/bidding/BidFormat.h"
#include "game/bidding/BidTurnOrder.h"
#include "game/bidding/CameraFollowLerp.h"
#include "game/bidding/NumberToWords.h"
#include "engine/core/Shown.h"
#include "game/flow/OV_GameController.h"
#include "game/flow/OV_SaveData.h"
#include "game/flow/StoreKeys.h"
#include "game/services/InstanceSlot.h"
#include "game/services/Narration.h"

// Set-up, turns and the player's bids. The timed parts (intro, windows, countdowns) are
// in BiddingsManagerRoutines.cpp, the end and the result in BiddingsManagerEnd.cpp.

namespace game {

using engine::GameObject;

BiddingsManager* BiddingsManager::instance() { return InstanceSlot<BiddingsManager>::get(); }

void BiddingsManager::awake() { InstanceSlot<BiddingsManager>::current().instance.reset(this); }

void BiddingsManager::onDestroy() {
    auto& slot = InstanceSlot<BiddingsManager>::current();
    if (slot.instance.get() == this) slot.instance.reset();
}

void BiddingsManager::start() {
    InstanceSlot<BiddingsManager>::current().instance.reset(this);
    if (!BidderPeople.empty()) engine::setShown(BidderPeople[0], true);
    if (BidderPeople.size() > 1) engine::setShown(BidderPeople[1], false);
    // The entry zones must not fire a second arrival while the auction runs.
    engine::setShown(EnterForBidding, false);
    engine::setShown(EnterForBiddingTps, false);
    if (OV_GameController* gc = hud()) {
        engine::setShown(gc->TransitionPanel, false);
        engine::setShown(gc->AimToObjects, false);
    }
    Counter = 1;
    if (bidders.size() > 3) bidders[3].Name = playerName();
    startRoutine(StartAuctionAfterDelay(1.0f));
}

void BiddingsManager::StartAuction() {
    ResetAllBiddersBidAnimation();
    if (bidders.empty()) {
        // A layout without bidders cannot run an auction; end it as lost so the mission
        // frees the player instead of leaving them at the bidding point for good.
        engine::log::warn("BiddingsManager on '{}' has no bidders; the auction ends at once.",
                          gameObject()->path());
        EndAuction();
        return;
    }
    currentBidderIndex = 0;
    setLeader(0);
    currentBid = bidders[0].MaxBidLimit;
    if (OV_GameController* gc = hud()) {
        AuctionHud::hideForStart(*gc);
        engine::setShown(gc->UserBid, false);
    }
    startRoutine(ShowFirstBid());
}

void BiddingsManager::ResetAllBiddersBidAnimation() {
    for (auto& b : bidders) {
        if (b.animator) b.animator->setBool("bid", false);
    }
}

void BiddingsManager::AdvanceTurn() {
    if (ended_ || closed_) return;
    // Passing bidders hand the turn on at once; a loop rather than recursion keeps a long
    // run of passes from growing the stack.
    for (;;) {
        Vibrate();
        const int next = BidTurnOrder::next(bidders, currentBidderIndex, currentBid);
        if (next < 0) {
            startRoutine(FinalPointerBeforeEnd());
            return;
        }
        currentBidderIndex = next;
        if (giveTurn()) return;
    }
}

void BiddingsManager::NextTurn() {
    if (!giveTurn()) AdvanceTurn();
}

bool BiddingsManager::giveTurn() {
    if (currentBidderIndex < 0 || currentBidderIndex >= static_cast<int>(bidders.size())) return true;
    Bidder& bidder = bidders[static_cast<size_t>(currentBidderIndex)];
    if (bidder.IsPlayer) {
        StartBidTimer();
        return true;
    }
    if (currentNPCRoutine) {
        stopRoutine(currentNPCRoutine);
        currentNPCRoutine = {};
    }
    // The pass decisions are taken here, not inside the decision routine: a routine that
    // passed at once would hand the turn on before its own handle was stored, and the
    // next bidder's routine would then be left running untracked beside it.
    const std::optional<float> next = BidTurnOrder::decide(bidder, currentBid);
    if (!next) return false;
    currentNPCRoutine = startRoutine(DelayedNPCBid(currentBidderIndex, *next));
    return true;
}

void BiddingsManager::StartBidTimer() {
    if (bidTimerRoutine) {
        stopRoutine(bidTimerRoutine);
        bidTimerRoutine = {};
    }
    if (currentNPCRoutine) {
        stopRoutine(currentNPCRoutine);
        currentNPCRoutine = {};
    }
    bidTimerRoutine = startRoutine(BidTimer());
}

void BiddingsManager::Vibrate() {
    if (keys::read(keys::vibration) == 0) engine::Runtime::current().service<engine::Device>().vibrate();
}

void BiddingsManager::BiddingByUser() {
    if (ended_ || closed_) return;
    OV_GameController* gc = hud();
    const float p = currentBidForUser;
    if (p <= currentBid) {
        if (gc) engine::setShown(gc->LowBidPrice, true);
        engine::log::info("User bid is not higher than current bid. Cannot end auction.");
        invoke("OffMesg", 1.5f);
        return;
    }
    if (p > static_cast<float>(OV_SaveData::Instance().Coins())) {
        if (gc) engine::setShown(gc->LowCashText, true);
        speakAtRate(Narration::kGuide, "you have not enough cash for bidding", false, 1.0f);
        invoke("OffMesg", 1.5f);
        return;
    }
    const int player = BidTurnOrder::playerIndex(bidders);
    if (player < 0) {
        engine::log::warn("BiddingsManager: no bidder is marked as the player; the bid is ignored.");
        return;
    }
    currentBid = p;
    setLeader(player);
    playBidAnimation(bidders[static_cast<size_t>(player)], 3.0f);
    if (gc) {
        engine::setShown(gc->npcBidTextBG, false);
        engine::setShown(gc->npc1BidText, false);
        engine::setShown(gc->npc2BidText, false);
        engine::setShown(gc->npc3BidText, false);
        showHighestBid();
        if (gc->bidInfoText) gc->bidInfoText->setText(BidFormat::money(currentBidForUser));
        if (gc->bidInfoTextWin) gc->bidInfoTextWin->setText(BidFormat::money(currentBidForUser));
    }
    showBidCounter();
    if (gc && gc->npc1BidText) {
        gc->npc1BidText->setText(playerName() + " Bid\n$ " + BidFormat::number(currentBid));
        AuctionHud::nameBidder(*gc, "");
        engine::setShown(gc->npc1BidText, true);
        engine::setShown(gc->npcBidTextBG, true);
    }
    speakBid(playerName(), false, 1.5f, 0.5f, {});
    normalVoice();
    if (gc) startRoutine(HideTextAfterDelay(gc->npc1BidText, 3.0f));
    NextTurn();
}

void BiddingsManager::PlayerBid() {
    if (ended_ || closed_) return;
    if (bidTimerRoutine) {
        stopRoutine(bidTimerRoutine);
        bidTimerRoutine = {};
    }
    if (currentBidderIndex >= 0 && currentBidderIndex < static_cast<int>(bidders.size()) &&
        bidders[static_cast<size_t>(currentBidderIndex)].MaxBidLimit > currentBid) {
        currentBid = bidders[static_cast<size_t>(currentBidderIndex)].MaxBidLimit;
        setLeader(currentBidderIndex);
        currentBidForUser = currentBid + static_cast<float>(engine::random().range(20, 50));
        if (OV_GameController* gc = hud(); gc && gc->bidInfoText) {
            gc->bidInfoText->setText(BidFormat::money(currentBidForUser));
        }
        showHighestBid();
        showBidCounter();
    } else {
        engine::log::info("Player cannot outbid current highest bid.");
    }
    if (OV_GameController* gc = hud()) {
        engine::setShown(gc->timerContainer, false);
        engine::setShown(gc->UserBid, false);
    }
    AdvanceTurn();
}

void BiddingsManager::OffMesg() {
    if (OV_GameController* gc = hud()) {
        engine::setShown(gc->LowCashText, false);
        engine::setShown(gc->LowBidPrice, false);
    }
}

void BiddingsManager::setLeader(int index) {
    leader_ = index;
    if (index >= 0 && index < static_cast<int>(bidders.size())) highestBidder = bidders[static_cast<size_t>(index)];
}

void BiddingsManager::playBidAnimation(Bidder& bidder, float resetAfter) {
    if (!bidder.animator) return;
    bidder.animator->setBool("bid", true);
    startRoutine(ResetBool(bidder.animator, "bid", resetAfter));
}

void BiddingsManager::showBidCounter() {
    if (OV_GameController* gc = hud(); gc && gc->currentBidderIndex) {
        gc->currentBidderIndex->setText(BidFormat::twoDigits(Counter));
        engine::setShown(gc->currentBidderIndex, true);
    }
    ++Counter;
}

void BiddingsManager::showHighestBid() {
    if (OV_GameController* gc = hud(); gc && gc->highestBidText) {
        gc->highestBidText->setText("Highest Bid: " + BidFormat::money(currentBid));
    }
}

void BiddingsManager::ShowNPCBid(int index, const std::string& message, const std::string& caption) {
    if (OV_GameController* gc = hud()) {
        engine::Ref<engine::Text> label = index == 0 ? gc->npc1BidText : index == 1 ? gc->npc2BidText : gc->npc3BidText;
        if (label) {
            label->setText(BidFormat::money(currentBid));
            AuctionHud::nameBidder(*gc, highestBidder.Name);
            engine::setShown(label, true);
            engine::setShown(gc->npcBidTextBG, true);
            startRoutine(HideTextAfterDelay(label, 3.0f));
        }
    }
    if (highestBidder.IsFemale) {
        speakAtRate(highestBidder.Name, message, true, 1.0f, caption);
    } else {
        speakAtRate(highestBidder.Name, message, false, 1.1f, caption);
    }
}

engine::Routine BiddingsManager::HideTextAfterDelay(engine::Ref<engine::Text> label, float delay) {
    co_await engine::WaitSeconds{delay};
    engine::setShown(label, false);
    if (OV_GameController* gc = hud()) engine::setShown(gc->npcBidTextBG, false);
}

engine::Routine BiddingsManager::ResetBool(engine::Ref<engine::Animator> animator, std::string boolName, float delay) {
    co_await engine::WaitSeconds{delay};
    if (animator) animator->setBool(boolName, false);
}

void BiddingsManager::cameraTo(GameObject* spot) {
    if (!spot || !BiddingCamera) return;
    if (auto* lerp = BiddingCamera->getComponent<CameraFollowLerp>()) lerp->target.reset(spot);
}

void BiddingsManager::cameraToOverview() {
    if (UpperCameraTarget.empty()) return;
    const int pick = engine::random().range(0, static_cast<int>(UpperCameraTarget.size()));
    cameraTo(UpperCameraTarget[static_cast<size_t>(pick)].get());
}

void BiddingsManager::faceBidder(const Bidder& bidder) {
    if (!HeadOfBidding || !bidder.animator) return;
    auto& head = HeadOfBidding->gameObject()->transform();
    glm::vec3 to = bidder.animator->gameObject()->transform().position();
    // Turn about the vertical only: the auctioneer must not lean towards a seated figure.
    to.y = head.position().y;
    if (glm::length(to - head.position()) > 1e-4f) head.lookAt(to);
}

void BiddingsManager::speak(std::string_view speaker, const std::string& line, bool female,
                            const std::string& caption) {
    Narration::say(speaker, line, female ? engine::Narrator::Voice::Female : engine::Narrator::Voice::Male, caption);
}

void BiddingsManager::speakAt(std::string_view speaker, const std::string& line, bool female, float rate,
                              float pitch, const std::string& caption) {
    engine::Runtime::current().service<engine::Narrator>().setPitch(pitch);
    speakAtRate(speaker, line, female, rate, caption);
}

void BiddingsManager::speakAtRate(std::string_view speaker, const std::string& line, bool female, float rate,
                                  const std::string& caption) {
    engine::Runtime::current().service<engine::Narrator>().setRate(rate);
    speak(speaker, line, female, caption);
}

void BiddingsManager::speakBid(std::string_view speaker, bool female, float rate, float pitch,
                               const std::string& after) {
    const BidFormat::Spoken line = BidFormat::spoken(currentBidInWords(), after);
    speakAt(speaker, line.said, female, rate, pitch, line.caption);
}

void BiddingsManager::normalVoice() {
    auto& narrator = engine::Runtime::current().service<engine::Narrator>();
    narrator.setRate(1.0f);
    narrator.setPitch(1.0f);
}

std::string BiddingsManager::currentBidInWords() const { return NumberToWords(WholePartOfBid(currentBid)); }

std::string BiddingsManager::playerName() const {
    return engine::Prefs::getString(keys::userName, "Player");
}

OV_GameController* BiddingsManager::hud() const { return OV_GameController::instance(); }

void BiddingsManager::reflect(engine::TypeBuilder<BiddingsManager>& b) {
    using B = BiddingsManager;
    b.field("bidders", &B::bidders)
        .field("bidTimerDuration", &B::bidTimerDuration)
        .field("currentBid", &B::currentBid)
        .field("currentBidForUser", &B::currentBidForUser)
        .field("highestBidder", &B::highestBidder)
        .field("currentBidderIndex", &B::currentBidderIndex)
        .field("BidderPeople", &B::BidderPeople)
        .field("ItemsForPickUp", &B::ItemsForPickUp)
        .field("AnimatedCamera", &B::AnimatedCamera)
        .field("BiddingCamera", &B::BiddingCamera)
        .field("BiddingCameraTarget", &B::BiddingCameraTarget)
        .field("EnterForBidding", &B::EnterForBidding)
        .field("EnterForBiddingTps", &B::EnterForBiddingTps)
        .field("totalNumberofItem", &B::totalNumberofItem)
        .field("IdleAndClaps", &B::IdleAndClaps)
        .field("HeadOfBidding", &B::HeadOfBidding)
        .field("UpperCameraTarget", &B::UpperCameraTarget)
        .field("Counter", &B::Counter)
        .field("CurrentVehicle", &B::CurrentVehicle)
        .field("TankParkingTransform", &B::TankParkingTransform)
        .readOnly("bidTimerRoutine", &B::bidTimerRunning)
        .readOnly("currentNPCRoutine", &B::npcRoutineRunning)
        .readOnly("biddingClosed", &B::biddingClosed)
        .readOnly("hasEnded", &B::hasEnded)
        .op("BiddingByUser", &B::BiddingByUser)
        .op("PlayerBid", &B::PlayerBid)
        .op("OffMesg", &B::OffMesg)
        .op("ShowResultMessageTrue", &B::ShowResultMessageTrue)
        .op("ShowResultMessageFalse", &B::ShowResultMessageFalse);
}

}  // namespace game

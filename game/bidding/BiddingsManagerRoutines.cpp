/*
 * Steps the auction forward as routines that hand over to one another. The intro ends in
 * StartAuction; the opening bid, a computer bid and a lapsed player turn each call AdvanceTurn;
 * the closing pointer runs into the last countdown and from there into EndAuction. The three
 * countdowns share countdownFrame for the clock and the spoken calls, each with its own Calls
 * values. The standing bid, the leader and closed_ are state of the manager, so they outlive any
 * single routine. hud() is asked again after a wait instead of being kept across it.
 */
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Shown.h"
#include "engine/ui/Text.h"
#include "game/bidding/AuctionStage.h"
#include "game/bidding/BidFormat.h"
#include "game/bidding/BidTurnOrder.h"
#include "game/bidding/BiddingsManager.h"
#include "game/flow/OV_GameController.h"
#include "game/services/Narration.h"

// The timed parts of the auction: the intro, the opening bid, a computer bidder's
// window and bid, the player's turn timer, the final pointer and the final countdown.
// All of them wait on game time.

namespace game {

using engine::NextFrame;
using engine::WaitSeconds;

namespace {

void playAuctioneer(OV_GameController* gc, size_t index) {
    // A missing controller, an index past the end of the clip list or an empty slot plays nothing,
    // and the intro keeps its timing without the sound.
    if (!gc || index >= gc->BiddingTimeSounds.size()) return;
    if (auto* s = gc->BiddingTimeSounds[index].get()) s->play();
}

}  // namespace

// The fixed waits add up to 4 + 2 + 2 + 1 + 2 = 11 seconds and delay comes on top, so a delay of 3
// opens the auction after 14 seconds. Clips 1 and 2 play at 4 and 6 seconds, and the cameras
// change at 8.
engine::Routine BiddingsManager::StartAuctionAfterDelay(float delay) {
    co_await WaitSeconds{4.0f};
    playAuctioneer(hud(), 1);
    co_await WaitSeconds{2.0f};
    playAuctioneer(hud(), 2);
    co_await WaitSeconds{2.0f};
    engine::setShown(BiddingCamera, true);
    engine::setShown(AnimatedCamera, false);
    if (!bidders.empty()) faceBidder(bidders[0]);
    co_await WaitSeconds{1.0f};
    speak(Narration::kAuctioneer, "Let\u2019s start the action, who is our first brave bidder?", true);
    co_await WaitSeconds{2.0f};
    co_await WaitSeconds{delay};
    StartAuction();
}

// Needs at least one bidder, because bidders[0] is used without a check.
engine::Routine BiddingsManager::ShowFirstBid() {
    cameraTo(bidders[0].CameraTransform.get());
    co_await WaitSeconds{3.0f};
    playBidAnimation(bidders[0], 3.0f);
    core_.proposeAbove(20, 50);
    if (OV_GameController* gc = hud()) {
        AuctionStage::showProposal(gc, currentBidForUser);
        AuctionStage::showHighestBid(gc, currentBid);
        engine::setShown(gc->bidInfoText, true);
        engine::setShown(gc->UserBid, true);
        engine::setShown(gc->highestBidTextParent, true);
    }
    {
        const BidFormat::Spoken bid = BidFormat::spoken(currentBidInWords());
        ShowNPCBid(0, bid.said, bid.caption);
    }
    showBidCounter();
    co_await WaitSeconds{1.0f};
    AdvanceTurn();
    co_await WaitSeconds{3.0f};
    cameraToOverview();
}

void BiddingsManager::countdownFrame(float& remaining, float length, const Calls& calls, bool& calledFirst,
                                     bool& calledSecond) {
    OV_GameController* gc = hud();
    AuctionStage::countdownFrame(gc, remaining, length);
    if (!calledFirst && remaining <= calls.first) {
        calledFirst = true;
        speakBid(Narration::kAuctioneer, true, 1.5f, 0.0f, "one");
    }
    if (!calledSecond && remaining <= calls.second) {
        calledSecond = true;
        speakBid(Narration::kAuctioneer, true, 1.5f, 0.0f, calls.secondWord);
        normalVoice();
        if (calls.hideBidPanelAtSecond && gc) engine::setShown(gc->UserBid, false);
    }
}

// Gives the player a full countdown to react before the computer bidder's offer of next is made.
// npcIndex must be a valid position in bidders.
engine::Routine BiddingsManager::DelayedNPCBid(int npcIndex, float next) {
    if (OV_GameController* gc = hud()) {
        engine::setShown(gc->UserBid, true);
        engine::setShown(gc->timerContainer, true);
    }
    // "one" is called at 5 seconds left and "Two" at 1.5, when the bid panel is also hidden so
    // that it is gone before the computer bids.
    static constexpr Calls windowCalls{5.0f, 1.5f, "Two", true};
    float t = bidTimerDuration;
    bool first = false, second = false;
    while (t > 0.0f) {
        countdownFrame(t, bidTimerDuration, windowCalls, first, second);
        co_await NextFrame{};
    }
    if (OV_GameController* gc = hud()) engine::setShown(gc->timerContainer, false);
    faceBidder(bidders[static_cast<size_t>(npcIndex)]);
    cameraTo(bidders[static_cast<size_t>(npcIndex)].CameraTransform.get());
    co_await WaitSeconds{2.5f};

    Bidder& bidder = bidders[static_cast<size_t>(npcIndex)];
    playBidAnimation(bidder, 2.0f);
    // Nothing about the standing bid or its leader changes before this point, so stopping the
    // routine during the countdown or the camera move drops this bid completely.
    currentBid = next;
    core_.lead(npcIndex);
    core_.proposeAbove(20, 30);
    AuctionStage::showProposal(hud(), currentBidForUser);
    AuctionStage::showHighestBid(hud(), currentBid);
    {
        const BidFormat::Spoken bid = BidFormat::spoken(currentBidInWords());
        ShowNPCBid(0, bid.said, bid.caption);
    }
    showBidCounter();
    co_await WaitSeconds{2.0f};

    // This routine is done: the next turn must not find it as the one to stop. The
    // overview comes first so a final pointer started by the next turn keeps its spot.
    currentNPCRoutine = {};
    cameraToOverview();
    AdvanceTurn();
}

// Letting the time run out counts as a pass: the bid and the leader stay as they are and the turn
// moves on.
engine::Routine BiddingsManager::BidTimer() {
    if (OV_GameController* gc = hud()) engine::setShown(gc->timerContainer, true);
    static constexpr Calls playerCalls{6.0f, 3.0f, "two", false};
    float t = bidTimerDuration;
    bool first = false, second = false;
    while (t > 0.0f) {
        countdownFrame(t, bidTimerDuration, playerCalls, first, second);
        co_await NextFrame{};
    }
    if (OV_GameController* gc = hud()) engine::setShown(gc->timerContainer, false);
    engine::log::info("Player ran out of time and did not bid.");
    // Cleared before AdvanceTurn, since clearing it afterwards could wipe the handle of a timer
    // that the next turn has just started.
    bidTimerRoutine = {};
    AdvanceTurn();
}

engine::Routine BiddingsManager::FinalPointerBeforeEnd() {
    const int player = BidTurnOrder::playerIndex(bidders);
    // Without a player among the bidders the 7.5 seconds of camera work are skipped and the final
    // countdown starts at once.
    if (player >= 0) {
        cameraTo(BiddingCameraTarget.get());
        faceBidder(bidders[static_cast<size_t>(player)]);
        co_await WaitSeconds{5.0f};
        cameraTo(bidders[static_cast<size_t>(player)].CameraTransform.get());
        co_await WaitSeconds{2.5f};
    }
    co_await EndAuctionAfterDelay(bidTimerDuration);
}

// A delay of zero or less skips the loop, and the hammer falls immediately.
engine::Routine BiddingsManager::EndAuctionAfterDelay(float delay) {
    if (OV_GameController* gc = hud()) {
        engine::setShown(gc->timerContainer, true);
        engine::setShown(gc->UserBid, true);
    }
    static constexpr Calls finalCalls{5.0f, 3.0f, "two", false};
    float t = delay;
    bool first = false, second = false;
    while (t > 0.0f) {
        // Another final countdown already brought the hammer down.
        if (closed_) co_return;
        countdownFrame(t, delay, finalCalls, first, second);
        co_await NextFrame{};
    }
    // Checked again because the auction can be closed during the last frame's wait, after the
    // check inside the loop.
    if (closed_) co_return;
    // The hammer falls: the leader of this moment wins, so the Bid control goes away
    // and later bids are refused rather than changing the winner just announced.
    closed_ = true;
    if (OV_GameController* gc = hud()) {
        engine::setShown(gc->timerContainer, false);
        engine::setShown(gc->UserBid, false);
    }
    cameraToOverview();
    const std::string winner = core_.leader() >= 0 ? highestBidder.Name : std::string("nobody");
    speakBid(Narration::kAuctioneer, true, 1.5f, 0.0f, "3! all of the object is your's " + winner);
    normalVoice();
    co_await WaitSeconds{4.0f};
    // Comes last because EndAuction stops all of this component's routines. The 4 seconds before
    // it leave time for the announcement.
    EndAuction();
}

}  // namespace game

/*
 * Holds the coroutines that pace the auction, each ending by handing control back to the turn
 * logic. ShowFirstBid, DelayedNPCBid and BidTimer finish with AdvanceTurn, which may start the
 * next of them, while EndAuctionAfterDelay finishes with EndAuction. The countdowns share one
 * pattern: a local time is reduced by AuctionStage::countdownFrame once per frame until it reaches
 * zero. Being stopped during a wait means the rest of a routine never runs, which is how an
 * accepted player's offer cancels a pending computer bid.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Shown.h"
#include "engine/ui/Text.h"
#include "game/bidding/AuctionStage.h"
#include "game/bidding/BidFormat.h"
#include "game/bidding/BiddingManager.h"
#include "game/flow/OV_GameController.h"

// The timed steps of the plainer auction: the short intro, the opening bid, a computer
// bidder's window, the player's turn timer and the final countdown, all on game time.

namespace game {

using engine::NextFrame;
using engine::WaitSeconds;

engine::Routine BiddingManager::StartAuctionAfterDelay(float delay) {
    co_await WaitSeconds{delay};
    StartAuction();
}

engine::Routine BiddingManager::ShowFirstBid() {
    // Entry 0 can be read without a check because StartAuction starts this routine only after
    // core_.open() has succeeded.
    playBool(bidders[0].animator, "bid", 3.0f);
    co_await WaitSeconds{1.0f};
    core_.proposeAbove(20, 50);
    AuctionStage::showProposal(hud(), currentBidForUser);
    AuctionStage::showHighestBid(hud(), currentBid);
    if (OV_GameController* gc = hud()) {
        engine::setShown(gc->bidInfoText, true);
        engine::setShown(gc->highestBidTextParent, true);
    }
    setBidPanel(true);
    ShowNPCBid(0, bidders[0].Name + " starts at: " + BidFormat::money(currentBid));
    AdvanceTurn();
}

engine::Routine BiddingManager::DelayedNPCBid(int npcIndex, float next) {
    if (OV_GameController* gc = hud()) engine::setShown(gc->timerContainer, true);
    // The panel stays up during a computer bidder's window, so the player can get in ahead of its
    // bid.
    setBidPanel(true);
    float t = bidTimerDuration;
    while (t > 0.0f) {
        AuctionStage::countdownFrame(hud(), t, bidTimerDuration);
        // Giving up control each pass spreads the countdown over real frames; without it the loop
        // would run to zero within one frame. A duration of zero or less skips the loop
        // altogether.
        co_await NextFrame{};
    }
    if (OV_GameController* gc = hud()) engine::setShown(gc->timerContainer, false);
    Bidder& bidder = bidders[static_cast<size_t>(npcIndex)];
    playBool(bidder.animator, "bid", 2.0f);
    co_await WaitSeconds{1.0f};
    // The amount was fixed when the turn was given. It is stored before the leader, the new
    // proposal and the displays are updated, since those displays read currentBid.
    currentBid = next;
    core_.lead(npcIndex);
    core_.proposeAbove(20, 50);
    AuctionStage::showProposal(hud(), currentBidForUser);
    AuctionStage::showHighestBid(hud(), currentBid);
    ShowNPCBid(npcIndex, bidders[static_cast<size_t>(npcIndex)].Name + " bid: " + BidFormat::money(currentBid));
    // This decision is over: the next turn must not stop it as a running one.
    npcRoutine_ = {};
    AdvanceTurn();
}

engine::Routine BiddingManager::BidTimer() {
    if (OV_GameController* gc = hud()) engine::setShown(gc->timerContainer, true);
    float t = bidTimerDuration;
    while (t > 0.0f) {
        AuctionStage::countdownFrame(hud(), t, bidTimerDuration);
        co_await NextFrame{};
    }
    if (OV_GameController* gc = hud()) engine::setShown(gc->timerContainer, false);
    engine::log::info("Player ran out of time and did not bid.");
    // The handle is emptied before the turn moves on, because the turn callback stops whatever
    // bidTimerRoutine holds, and that would be this very routine.
    bidTimerRoutine = {};
    AdvanceTurn();
}

engine::Routine BiddingManager::EndAuctionAfterDelay(float delay) {
    if (OV_GameController* gc = hud()) engine::setShown(gc->timerContainer, true);
    float t = delay;
    while (t > 0.0f) {
        AuctionStage::countdownFrame(hud(), t, delay);
        co_await NextFrame{};
    }
    if (OV_GameController* gc = hud()) engine::setShown(gc->timerContainer, false);
    EndAuction();
}

// The label is taken by value, so the coroutine keeps its own reference through the wait, after
// the caller's local one is gone.
engine::Routine BiddingManager::HideLabelAfterDelay(engine::Ref<engine::Text> label, float delay) {
    co_await WaitSeconds{delay};
    engine::setShown(label, false);
}

}  // namespace game

/*
 * Runs an auction that the player's first accepted offer ends, with the turn state in core_ and
 * the pacing in routines and delayed invokes. start() leads after one second to StartAuction,
 * which opens the core and starts ShowFirstBid. From then on AdvanceTurn passes the turn through
 * turnHooks, whose callbacks start the player's timer, a computer bidder's decision or the closing
 * countdown. An accepted offer in BiddingByUser is paid for on the spot and goes straight to
 * EndAuction, which a finished closing countdown also reaches. EndAuction schedules the result for
 * three seconds later.
 */
#include "game/bidding/BiddingManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Shown.h"
#include "engine/ui/Text.h"
#include "game/bidding/AuctionHud.h"
#include "game/bidding/AuctionStage.h"
#include "game/bidding/BidFormat.h"
#include "game/bidding/NumberToWords.h"
#include "game/flow/OV_GameController.h"
#include "game/flow/OV_SaveData.h"
#include "game/ledger/MissionLedger.h"
#include "game/services/InstanceSlot.h"

// Set-up, turns, the player's bid and the end. The timed steps are in
// BiddingManagerRoutines.cpp.

namespace game {

BiddingManager* BiddingManager::instance() { return InstanceSlot<BiddingManager>::get(); }

void BiddingManager::onDestroy() {
    auto& slot = InstanceSlot<BiddingManager>::current();
    // The slot is emptied only while it still holds this object, so a manager that registered
    // later is not wiped out by the destruction of an earlier one.
    if (slot.instance.get() == this) slot.instance.reset();
}

void BiddingManager::start() {
    InstanceSlot<BiddingManager>::current().instance.reset(this);
    AuctionStage::arrive(BidderPeople, EnterForBidding, EnterForBiddingTps, hud());
    startRoutine(StartAuctionAfterDelay(1.0f));
}

void BiddingManager::StartAuction() {
    AuctionStage::resetBidAnimations(bidders);
    setBidPanel(false);
    if (!core_.open()) {
        // Without bidders there is no auction to run; ending it as lost frees the mission.
        engine::log::warn("BiddingManager on '{}' has no bidders; the auction ends at once.", gameObject()->path());
        EndAuction();
        return;
    }
    if (OV_GameController* gc = hud()) AuctionHud::hideForStart(*gc);
    startRoutine(ShowFirstBid());
}

AuctionCore::TurnHooks BiddingManager::turnHooks() {
    // The callbacks are matched by position, so their order must follow the fields of TurnHooks.
    // They capture this and must not be kept beyond the component's life.
    return AuctionCore::TurnHooks{
        [] { AuctionStage::vibrate(); },
        [this](const Bidder& bidder) {
            if (bidTimerRoutine) stopRoutine(bidTimerRoutine);
            if (bidder.IsPlayer) return;
            // Only one bidder decides at a time: a decision still open for another bidder
            // would otherwise bid beside this one.
            if (npcRoutine_) stopRoutine(npcRoutine_);
            // The handle is emptied here and filled again by the decision callback below if the
            // turn goes to a computer bidder.
            npcRoutine_ = {};
        },
        [this] { bidTimerRoutine = startRoutine(BidTimer()); },
        [this](int index, float bid) { npcRoutine_ = startRoutine(DelayedNPCBid(index, bid)); },
        [this] { startRoutine(EndAuctionAfterDelay(bidTimerDuration)); }};
}

void BiddingManager::AdvanceTurn() {
    // A timed step can still finish after the auction is over; this check keeps it from opening
    // another turn.
    if (core_.ended()) return;
    core_.handOn(turnHooks());
}

void BiddingManager::BiddingByUser() {
    if (core_.ended()) return;
    OV_GameController* gc = hud();
    OV_SaveData& wallet = OV_SaveData::Instance();
    const AuctionCore::Offer offer = core_.offer(wallet.Coins());
    if (offer != AuctionCore::Offer::Accepted) {
        // The delayed OffMesg is scheduled only if a message really went up. A refused offer
        // leaves the routines running, so the current countdown goes on.
        if (AuctionStage::refuse(gc, offer, "BiddingManager")) invoke("OffMesg", 1.5f);
        return;
    }
    // The bid buys the garage: it is charged now, whole-number part only.
    wallet.addCoins(-WholePartOfBid(currentBidForUser));
    // The ledger gets the same whole-number part that was charged, so both agree: an offer of
    // 250.9 is charged and noted as 250.
    MissionLedger::Instance().noteBid(WholePartOfBid(currentBidForUser));
    // Open timers and decisions must stop before EndAuction, so that none of them bids or hands on
    // the turn afterwards. The order matters for a second reason: EndAuction starts new routines
    // that reset the winner and defeat animations, and a later stop would end those too.
    stopAllRoutines();
    bidTimerRoutine = {};
    npcRoutine_ = {};
    if (gc) {
        engine::setShown(gc->timerContainer, false);
        engine::setShown(gc->highestBidTextParent, false);
        engine::setShown(gc->npcBidTextBG, true);
    }
    AuctionStage::showPlayersBid(gc, currentBid, currentBidForUser);
    EndAuction();
}

void BiddingManager::PlayerBid() {
    if (core_.ended()) return;
    // The timer goes first, because running out would call AdvanceTurn a second time for the same
    // turn.
    if (bidTimerRoutine) {
        stopRoutine(bidTimerRoutine);
        bidTimerRoutine = {};
    }
    bidForCurrentBidder();
    if (OV_GameController* gc = hud()) engine::setShown(gc->timerContainer, false);
    AdvanceTurn();
}

void BiddingManager::IncreaseBid() {
    // Only the proposal and its display change; nothing is bid or charged until BiddingByUser
    // passes the proposal to core_.offer, which judges it. The same holds for DecreaseBid, which
    // sets no lower bound of its own.
    currentBidForUser += 1.0f;
    AuctionStage::showProposal(hud(), currentBidForUser);
}

void BiddingManager::DecreaseBid() {
    currentBidForUser -= 1.0f;
    AuctionStage::showProposal(hud(), currentBidForUser);
}

void BiddingManager::EndAuction() {
    // Only the call for which the core reports the end goes on, so a second caller cannot replay
    // the animations or schedule another result.
    if (!core_.end()) return;
    OV_GameController* gc = hud();
    const int leader = core_.leader();
    engine::log::info("Auction ended. Highest bid: {} by {}", BidFormat::money(currentBid),
                      leader >= 0 ? highestBidder.Name : std::string("nobody"));
    setBidPanel(false);
    // Without a leader there is nobody to celebrate: the loss is announced after the same three
    // seconds, but without animations, applause or sound.
    if (leader < 0) {
        invoke("ShowResultMessageFalse", 3.0f);
        return;
    }
    // The leader's index picks the animation: with leader 1 of three bidders, entry 1 plays
    // "winner" and entries 0 and 2 play "defeat". The flags are held for 3 seconds, as long as the
    // wait for the result.
    for (size_t i = 0; i < bidders.size(); ++i) {
        playBool(bidders[i].animator, static_cast<int>(i) == leader ? "winner" : "defeat", 3.0f);
    }
    AuctionStage::clap(IdleAndClaps);
    invoke("ShowResultMessageTrue", 3.0f);
    if (gc) {
        const auto& sound = core_.playerLeads() ? gc->ClappingSound : gc->LossSound;
        if (sound) sound->play();
    }
}

void BiddingManager::ShowResultMessage(bool playerWon) {
    // One auction has one result: a second call must not free the mission twice.
    if (!core_.takeResult()) return;
    setBidPanel(false);
    // The winner's gender is read only when there is a leader. No win callback is passed on, since
    // BiddingByUser has already charged the bid.
    const AuctionStage::Result result{playerWon, currentBidForUser, currentBid,
                                      core_.leader() >= 0 && highestBidder.IsFemale};
    AuctionStage::showResult(hud(), result, BidderPeople, BiddingCamera, ItemsForPickUp);
}

void BiddingManager::ShowNPCBid(int index, const std::string& message) {
    OV_GameController* gc = hud();
    // There are three bid labels, for bidders 0 to 2; a bid from a higher index is not shown here.
    if (!gc || index < 0 || index > 2) return;
    const engine::Ref<engine::Text> label = index == 0 ? gc->npc1BidText : index == 1 ? gc->npc2BidText : gc->npc3BidText;
    if (!label) return;
    label->setText(message);
    // The message already contains the bidder's name, so the separate name display is blanked.
    AuctionHud::nameBidder(*gc, "");
    engine::setShown(label, true);
    engine::setShown(gc->npcBidTextBG, true);
    startRoutine(HideLabelAfterDelay(label, 3.0f));
}

void BiddingManager::setBidPanel(bool shown) {
    // The two panels are switched together, but BidControls belongs to this component and follows
    // even when there is no HUD.
    if (OV_GameController* gc = hud()) engine::setShown(gc->UserBid, shown);
    engine::setShown(BidControls, shown);
}

void BiddingManager::playBool(const engine::Ref<engine::Animator>& animator, const char* name, float resetAfter) {
    if (!animator) return;
    animator->setBool(name, true);
    // The name is used again when the delay is over, so it has to outlive this call; the callers
    // here pass string literals.
    startRoutine(ResetBool(animator, name, resetAfter));
}

void BiddingManager::reflect(engine::TypeBuilder<BiddingManager>& b) {
    using B = BiddingManager;
    reflectFigures(b);
    b.field("BiddingCamera", own<B>(&B::BiddingCamera));
    reflectEntry(b);
    // The timer is published under its field name as a read-only yes or no, not as a handle that
    // could be changed from outside.
    b.field("BidControls", &B::BidControls).readOnly("bidTimerRoutine", &B::bidTimerRunning);
    reflectOperations(b);
    b.op("IncreaseBid", &B::IncreaseBid).op("DecreaseBid", &B::DecreaseBid);
}

}  // namespace game

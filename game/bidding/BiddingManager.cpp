#include "game/bidding/BiddingManager.h"

#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/platform/Device.h"
#include "engine/ui/Text.h"
#include "game/bidding/AuctionHud.h"
#include "game/bidding/BidFormat.h"
#include "game/bidding/BidTurnOrder.h"
#include "game/bidding/NumberToWords.h"
#include "engine/core/Shown.h"
#include "game/flow/OV_GameController.h"
#include "game/flow/OV_Mission.h"
#include "game/flow/OV_SaveData.h"
#include "game/flow/StoreKeys.h"
#include "game/services/InstanceSlot.h"

// Set-up, turns, the player's bid and the end. The timed steps are in
// BiddingManagerRoutines.cpp.

namespace game {

BiddingManager* BiddingManager::instance() { return InstanceSlot<BiddingManager>::get(); }

void BiddingManager::onDestroy() {
    auto& slot = InstanceSlot<BiddingManager>::current();
    if (slot.instance.get() == this) slot.instance.reset();
}

void BiddingManager::start() {
    InstanceSlot<BiddingManager>::current().instance.reset(this);
    if (!BidderPeople.empty()) engine::setShown(BidderPeople[0], true);
    if (BidderPeople.size() > 1) engine::setShown(BidderPeople[1], false);
    // The entry zones must not fire a second arrival while the auction runs.
    engine::setShown(EnterForBidding, false);
    engine::setShown(EnterForBiddingTps, false);
    if (OV_GameController* gc = hud()) engine::setShown(gc->TransitionPanel, false);
    startRoutine(StartAuctionAfterDelay(1.0f));
}

void BiddingManager::StartAuction() {
    ResetAllBiddersBidAnimation();
    setBidPanel(false);
    if (bidders.empty()) {
        // Without bidders there is no auction to run; ending it as lost frees the mission.
        engine::log::warn("BiddingManager on '{}' has no bidders; the auction ends at once.", gameObject()->path());
        EndAuction();
        return;
    }
    currentBidderIndex = 0;
    setLeader(0);
    currentBid = bidders[0].MaxBidLimit;
    if (OV_GameController* gc = hud()) {
        AuctionHud::hideForStart(*gc);
    }
    startRoutine(ShowFirstBid());
}

void BiddingManager::ResetAllBiddersBidAnimation() {
    for (auto& b : bidders) {
        if (b.animator) b.animator->setBool("bid", false);
    }
}

void BiddingManager::AdvanceTurn() {
    if (ended_) return;
    // A run of passes hands the turn on in a loop, not by recursion.
    for (;;) {
        Vibrate();
        const int next = BidTurnOrder::next(bidders, currentBidderIndex, currentBid);
        if (next < 0) {
            startRoutine(EndAuctionAfterDelay(bidTimerDuration));
            return;
        }
        currentBidderIndex = next;
        engine::log::info("AdvanceTurn");
        if (giveTurn()) return;
    }
}

void BiddingManager::NextTurn() {
    if (!giveTurn()) AdvanceTurn();
}

bool BiddingManager::giveTurn() {
    engine::log::info("NextTurn");
    if (currentBidderIndex < 0 || currentBidderIndex >= static_cast<int>(bidders.size())) return true;
    if (bidTimerRoutine) stopRoutine(bidTimerRoutine);
    Bidder& bidder = bidders[static_cast<size_t>(currentBidderIndex)];
    if (bidder.IsPlayer) {
        bidTimerRoutine = startRoutine(BidTimer());
        return true;
    }
    // Only one bidder decides at a time: a decision still open for another bidder would
    // otherwise bid beside this one.
    if (npcRoutine_) stopRoutine(npcRoutine_);
    npcRoutine_ = {};
    engine::log::info("DelayedNPCBid");
    // The pass decisions are taken before the routine starts, so a bidder that passes
    // hands the turn on without leaving a routine behind.
    const std::optional<float> next = BidTurnOrder::decide(bidder, currentBid);
    if (!next) return false;
    npcRoutine_ = startRoutine(DelayedNPCBid(currentBidderIndex, *next));
    return true;
}

void BiddingManager::Vibrate() {
    if (keys::read(keys::vibration) == 0) engine::Runtime::current().service<engine::Device>().vibrate();
}

void BiddingManager::BiddingByUser() {
    if (ended_) return;
    OV_GameController* gc = hud();
    const float p = currentBidForUser;
    if (p <= currentBid) {
        if (gc) engine::setShown(gc->LowBidPrice, true);
        engine::log::info("User bid is not higher than current bid. Cannot end auction.");
        invoke("OffMesg", 1.5f);
        return;
    }
    OV_SaveData& wallet = OV_SaveData::Instance();
    if (p > static_cast<float>(wallet.Coins())) {
        if (gc) engine::setShown(gc->LowCashText, true);
        invoke("OffMesg", 1.5f);
        return;
    }
    const int player = BidTurnOrder::playerIndex(bidders);
    if (player < 0) {
        engine::log::warn("BiddingManager: no bidder is marked as the player; the bid is ignored.");
        return;
    }
    // The bid buys the garage: it is charged now, whole-number part only.
    wallet.addCoins(-WholePartOfBid(p));
    stopAllRoutines();
    bidTimerRoutine = {};
    npcRoutine_ = {};
    currentBid = p;
    setLeader(player);
    if (gc) {
        engine::setShown(gc->timerContainer, false);
        engine::setShown(gc->npc1BidText, false);
        engine::setShown(gc->npc2BidText, false);
        engine::setShown(gc->npc3BidText, false);
        engine::setShown(gc->highestBidTextParent, false);
        engine::setShown(gc->npcBidTextBG, true);
        showHighestBid();
        showProposal();
        if (gc->bidInfoTextWin) gc->bidInfoTextWin->setText(BidFormat::money(currentBidForUser));
    }
    EndAuction();
}

void BiddingManager::PlayerBid() {
    if (ended_) return;
    if (bidTimerRoutine) {
        stopRoutine(bidTimerRoutine);
        bidTimerRoutine = {};
    }
    if (currentBidderIndex >= 0 && currentBidderIndex < static_cast<int>(bidders.size()) &&
        bidders[static_cast<size_t>(currentBidderIndex)].MaxBidLimit > currentBid) {
        currentBid = bidders[static_cast<size_t>(currentBidderIndex)].MaxBidLimit;
        setLeader(currentBidderIndex);
        currentBidForUser = currentBid + static_cast<float>(engine::random().range(20, 50));
        showProposal();
        showHighestBid();
    } else {
        engine::log::info("Player cannot outbid current highest bid.");
    }
    if (OV_GameController* gc = hud()) engine::setShown(gc->timerContainer, false);
    AdvanceTurn();
}

void BiddingManager::IncreaseBid() {
    currentBidForUser += 1.0f;
    showProposal();
}

void BiddingManager::DecreaseBid() {
    currentBidForUser -= 1.0f;
    showProposal();
}

void BiddingManager::OffMesg() {
    if (OV_GameController* gc = hud()) {
        engine::setShown(gc->LowCashText, false);
        engine::setShown(gc->LowBidPrice, false);
    }
}

void BiddingManager::EndAuction() {
    if (ended_) return;
    ended_ = true;
    OV_GameController* gc = hud();
    engine::log::info("Auction ended. Highest bid: {} by {}", BidFormat::money(currentBid),
                      leader_ >= 0 ? highestBidder.Name : std::string("nobody"));
    setBidPanel(false);
    if (leader_ < 0) {
        invoke("ShowResultMessageFalse", 3.0f);
        return;
    }
    for (size_t i = 0; i < bidders.size(); ++i) {
        if (static_cast<int>(i) == leader_) {
            playBool(bidders[i].animator, "winner", 3.0f);
        } else {
            playBool(bidders[i].animator, "defeat", 3.0f);
        }
    }
    for (auto& audience : IdleAndClaps) {
        if (audience) audience->setBool("claps", true);
    }
    invoke("ShowResultMessageTrue", 3.0f);
    const bool playerLeads = bidders[static_cast<size_t>(leader_)].IsPlayer;
    if (gc) {
        const auto& sound = playerLeads ? gc->ClappingSound : gc->LossSound;
        if (sound) sound->play();
    }
}

void BiddingManager::ShowResultMessageTrue() {
    ShowResultMessage(leader_ >= 0 && bidders[static_cast<size_t>(leader_)].IsPlayer);
}

void BiddingManager::ShowResultMessageFalse() { ShowResultMessage(false); }

void BiddingManager::ShowResultMessage(bool playerWon) {
    // One auction has one result: a second call must not free the mission twice.
    if (shownResult_) return;
    shownResult_ = true;
    OV_GameController* gc = hud();
    if (gc) {
        AuctionHud::showCharacterView(*gc);
        engine::setShown(gc->highestBidTextParent, false);
        AuctionHud::hideRunningFigures(*gc);
    }
    setBidPanel(false);
    if (!BidderPeople.empty()) engine::setShown(BidderPeople[0], false);
    engine::setShown(BiddingCamera, false);
    if (playerWon) {
        engine::setShown(ItemsForPickUp, true);
        if (gc) AuctionHud::showWin(*gc, currentBidForUser);
    } else {
        engine::setShown(ItemsForPickUp, false);
        if (gc) {
            AuctionHud::showLoss(*gc, currentBid, leader_ >= 0 && highestBidder.IsFemale);
            gc->ObjectFalseOnBiddingLoss();
        }
        if (OV_Mission* mission = OV_Mission::instance()) mission->IsMission = false;
    }
    if (gc) gc->ShowMB();
}

void BiddingManager::ShowNPCBid(int index, const std::string& message) {
    OV_GameController* gc = hud();
    if (!gc || index < 0 || index > 2) return;
    const engine::Ref<engine::Text> label = index == 0 ? gc->npc1BidText : index == 1 ? gc->npc2BidText : gc->npc3BidText;
    if (!label) return;
    label->setText(message);
    AuctionHud::nameBidder(*gc, "");
    engine::setShown(label, true);
    engine::setShown(gc->npcBidTextBG, true);
    startRoutine(HideLabelAfterDelay(label, 3.0f));
}

void BiddingManager::setBidPanel(bool shown) {
    if (OV_GameController* gc = hud()) engine::setShown(gc->UserBid, shown);
    engine::setShown(BidControls, shown);
}

void BiddingManager::setLeader(int index) {
    leader_ = index;
    if (index >= 0 && index < static_cast<int>(bidders.size())) highestBidder = bidders[static_cast<size_t>(index)];
}

void BiddingManager::playBool(const engine::Ref<engine::Animator>& animator, const char* name, float resetAfter) {
    if (!animator) return;
    animator->setBool(name, true);
    startRoutine(ResetBool(animator, name, resetAfter));
}

void BiddingManager::showProposal() {
    if (OV_GameController* gc = hud(); gc && gc->bidInfoText) {
        gc->bidInfoText->setText(BidFormat::money(currentBidForUser));
    }
}

void BiddingManager::showHighestBid() {
    if (OV_GameController* gc = hud(); gc && gc->highestBidText) {
        gc->highestBidText->setText("Highest Bid: " + BidFormat::money(currentBid));
    }
}

OV_GameController* BiddingManager::hud() const { return OV_GameController::instance(); }

void BiddingManager::reflect(engine::TypeBuilder<BiddingManager>& b) {
    using B = BiddingManager;
    b.field("bidders", &B::bidders)
        .field("bidTimerDuration", &B::bidTimerDuration)
        .field("currentBid", &B::currentBid)
        .field("currentBidForUser", &B::currentBidForUser)
        .field("highestBidder", &B::highestBidder)
        .field("currentBidderIndex", &B::currentBidderIndex)
        .field("BidderPeople", &B::BidderPeople)
        .field("ItemsForPickUp", &B::ItemsForPickUp)
        .field("BiddingCamera", &B::BiddingCamera)
        .field("EnterForBidding", &B::EnterForBidding)
        .field("EnterForBiddingTps", &B::EnterForBiddingTps)
        .field("totalNumberofItem", &B::totalNumberofItem)
        .field("IdleAndClaps", &B::IdleAndClaps)
        .field("BidControls", &B::BidControls)
        .readOnly("bidTimerRoutine", &B::bidTimerRunning)
        .readOnly("hasEnded", &B::hasEnded)
        .op("BiddingByUser", &B::BiddingByUser)
        .op("PlayerBid", &B::PlayerBid)
        .op("OffMesg", &B::OffMesg)
        .op("ShowResultMessageTrue", &B::ShowResultMessageTrue)
        .op("ShowResultMessageFalse", &B::ShowResultMessageFalse)
        .op("IncreaseBid", &B::IncreaseBid)
        .op("DecreaseBid", &B::DecreaseBid);
}

}  // namespace game

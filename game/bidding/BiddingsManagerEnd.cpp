#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/ui/Text.h"
#include "engine/core/Shown.h"
#include "game/bidding/AuctionStage.h"
#include "game/bidding/BidFormat.h"
#include "game/bidding/BiddingsManager.h"
#include "game/bidding/NumberToWords.h"
#include "game/flow/GameControllerViews.h"
#include "game/flow/OV_GameController.h"
#include "game/flow/OV_SaveData.h"
#include "game/flow/StoreKeys.h"
#include "game/ledger/MissionLedger.h"

// The end of the auction: winner and losers, the charge of a won bid, the result panel
// and, for a won vehicle, the route to its parking place.

namespace game {

void BiddingsManager::EndAuction() {
    if (!core_.end()) return;
    closed_ = true;
    OV_GameController* gc = hud();
    if (gc) engine::setShown(gc->AimToObjects, true);
    engine::log::info("Auction ended. Highest bid: {} by {}", BidFormat::money(currentBid),
                      core_.leader() >= 0 ? highestBidder.Name : std::string("nobody"));
    if (core_.leader() >= 0) {
        OtherBidders();
        Bidder& winner = bidders[static_cast<size_t>(core_.leader())];
        if (winner.animator) {
            winner.animator->setBool("defeat", false);
            winner.animator->setBool("winner", true);
        }
        if (winner.Emojies) winner.Emojies->showOneOf(4, 7);
        faceBidder(winner);
        if (HeadOfBidding) HeadOfBidding->setBool("winningPointing", true);
        AuctionStage::clap(IdleAndClaps);
        if (gc) engine::setShown(gc->UserBid, false);
        invoke("ShowResultMessageTrue", 3.0f);
        if (winner.IsPlayer) {
            if (gc && gc->ClappingSound) gc->ClappingSound->play();
            // Only the whole-number part is charged, and cash is a 32-bit balance.
            OV_SaveData::Instance().addCoins(-WholePartOfBid(currentBid));
            MissionLedger::Instance().noteBid(WholePartOfBid(currentBid));
            const size_t clip = static_cast<size_t>(engine::random().range(5, 13));
            if (gc && clip < gc->BiddingTimeSounds.size() && gc->BiddingTimeSounds[clip]) {
                gc->BiddingTimeSounds[clip]->play();
            }
        } else {
            if (gc && gc->LossSound) gc->LossSound->play();
            if (gc && gc->BiddingTimeSounds.size() > 4 && gc->BiddingTimeSounds[4]) gc->BiddingTimeSounds[4]->play();
        }
    } else {
        if (gc) engine::setShown(gc->UserBid, false);
        invoke("ShowResultMessageFalse", 3.0f);
    }
    // Every pending decision, timer and reset ends here; the flags just set stay.
    stopAllRoutines();
    bidTimerRoutine = {};
    currentNPCRoutine = {};
}

void BiddingsManager::OtherBidders() {
    for (size_t i = 0; i < bidders.size(); ++i) {
        if (static_cast<int>(i) == core_.leader()) continue;
        Bidder& b = bidders[i];
        if (b.animator) b.animator->setBool("defeat", true);
        if (b.Emojies) b.Emojies->showOneOf(0, 3);
    }
}

void BiddingsManager::ShowResultMessage(bool playerWon) {
    // The result belongs to one auction; a second call (a scene binding, a script)
    // must not free the mission twice or show both panels.
    if (!core_.takeResult()) return;
    if (OV_GameController* gc = hud()) {
        engine::setShown(gc->timerContainer, false);
        engine::setShown(gc->UserBid, false);
    }
    const AuctionStage::Result result{playerWon, currentBidForUser, currentBid,
                                      core_.leader() >= 0 && highestBidder.IsFemale};
    AuctionStage::showResult(hud(), result, BidderPeople, BiddingCamera, ItemsForPickUp, [this] { ShowPath(); });
}

void BiddingsManager::ShowPath() {
    if (!keys::vehicleMissionStarted()) return;
    OV_GameController* gc = hud();
    if (!gc) return;
    engine::setShown(gc->LastActivePlayerTruck, false);
    gcviews::setRouteStart(*gc, CurrentVehicle.get());
    gcviews::startRoute(*gc, TankParkingTransform.get());
    engine::setShown(TankParkingTransform, true);
    for (auto& p : gc->players) engine::setShown(p, false);
}

}  // namespace game

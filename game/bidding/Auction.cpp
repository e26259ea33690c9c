/*
 * Connects the operations that the auctions have in common to the shared core and to AuctionStage,
 * which does the display. The result panel itself comes from each auction's own ShowResultMessage.
 */
#include "game/bidding/Auction.h"

#include "engine/core/Log.h"
#include "game/bidding/AuctionStage.h"
#include "game/flow/OV_GameController.h"

namespace game {

void Auction::OffMesg() { AuctionStage::hideRefusals(hud()); }

void Auction::ShowResultMessageTrue() { ShowResultMessage(core_.playerLeads()); }

void Auction::ShowResultMessageFalse() { ShowResultMessage(false); }

bool Auction::bidForCurrentBidder() {
    if (!core_.currentBidsItsLimit()) {
        engine::log::info("Player cannot outbid current highest bid.");
        return false;
    }
    // A raised bid can overtake the old proposal, so it is redrawn: at 500 it becomes 520 to 549.
    core_.proposeAbove(20, 50);
    AuctionStage::showProposal(hud(), currentBidForUser);
    AuctionStage::showHighestBid(hud(), currentBid);
    return true;
}

engine::Routine Auction::ResetBool(engine::Ref<engine::Animator> animator, std::string boolName, float delay) {
    co_await engine::WaitSeconds{delay};
    if (animator) animator->setBool(boolName, false);
}

OV_GameController* Auction::hud() const { return OV_GameController::instance(); }

}  // namespace game

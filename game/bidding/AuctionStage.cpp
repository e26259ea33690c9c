/*
 * Stages an auction from arrival to result: it swaps people, entry objects and cameras, writes
 * bids and the countdown to the HUD, and shows why an offer was refused. Decisions come in as
 * arguments, such as the core's Offer or a filled Result, and the panels are left to AuctionHud.
 * The controller may be null throughout; the HUD part is then skipped while the countdown, the
 * scene objects and the win callback still go ahead.
 */
#include "game/bidding/AuctionStage.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Shown.h"
#include "engine/core/Time.h"
#include "engine/platform/Device.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/bidding/AuctionHud.h"
#include "game/bidding/BidFormat.h"
#include "game/flow/OV_GameController.h"
#include "game/flow/OV_Mission.h"
#include "game/flow/StoreKeys.h"

namespace game {

void AuctionStage::arrive(const std::vector<engine::ObjRef>& people, const engine::ObjRef& entry,
                          const engine::ObjRef& entryTps, OV_GameController* gc) {
    // The first entry is on show for the length of the auction and is hidden again by showResult;
    // the second goes away on arrival.
    if (!people.empty()) engine::setShown(people[0], true);
    if (people.size() > 1) engine::setShown(people[1], false);
    engine::setShown(entry, false);
    engine::setShown(entryTps, false);
    if (gc) engine::setShown(gc->TransitionPanel, false);
}

void AuctionStage::resetBidAnimations(std::vector<Bidder>& bidders) {
    for (auto& b : bidders) {
        if (b.animator) b.animator->setBool("bid", false);
    }
}

void AuctionStage::vibrate() {
    // The stored setting is inverted: 0 means that the device may vibrate.
    if (keys::read(keys::vibration) == 0) engine::Runtime::current().service<engine::Device>().vibrate();
}

// True means the offer was turned down for its amount, even when there is no controller to show
// the message. False covers both Accepted and NoPlayer, so a caller cannot read it as proof that
// the bid stood.
bool AuctionStage::refuse(OV_GameController* gc, AuctionCore::Offer offer, std::string_view owner) {
    switch (offer) {
        case AuctionCore::Offer::NotAboveHighest:
            if (gc) engine::setShown(gc->LowBidPrice, true);
            engine::log::info("User bid is not higher than current bid. Cannot end auction.");
            return true;
        case AuctionCore::Offer::AboveCash:
            if (gc) engine::setShown(gc->LowCashText, true);
            return true;
        case AuctionCore::Offer::NoPlayer:
            engine::log::warn("{}: no bidder is marked as the player; the bid is ignored.", owner);
            return false;
        case AuctionCore::Offer::Accepted:
            break;
    }
    return false;
}

void AuctionStage::hideRefusals(OV_GameController* gc) {
    if (!gc) return;
    engine::setShown(gc->LowCashText, false);
    engine::setShown(gc->LowBidPrice, false);
}

void AuctionStage::showHighestBid(OV_GameController* gc, float currentBid) {
    if (gc && gc->highestBidText) gc->highestBidText->setText("Highest Bid: " + BidFormat::money(currentBid));
}

void AuctionStage::showPlayersBid(OV_GameController* gc, float currentBid, float proposal) {
    if (!gc) return;
    engine::setShown(gc->npc1BidText, false);
    engine::setShown(gc->npc2BidText, false);
    engine::setShown(gc->npc3BidText, false);
    showHighestBid(gc, currentBid);
    showProposal(gc, proposal);
    if (gc->bidInfoTextWin) gc->bidInfoTextWin->setText(BidFormat::money(proposal));
}

void AuctionStage::showProposal(OV_GameController* gc, float proposal) {
    if (gc && gc->bidInfoText) gc->bidInfoText->setText(BidFormat::money(proposal));
}

void AuctionStage::countdownFrame(OV_GameController* gc, float& remaining, float length) {
    // The caller owns the remaining time, and it is reduced before the controller is tested, so
    // the countdown runs out even without a HUD.
    remaining -= engine::Time::deltaTime();
    if (!gc) return;
    // The bar takes a fraction: 3 seconds left of 10 gives 0.3. A length of zero gives an empty
    // bar instead of a division by zero.
    if (gc->SlidertimerBar) gc->SlidertimerBar->setValue(length > 0.0f ? remaining / length : 0.0f);
    if (gc->timerText) gc->timerText->setText(BidFormat::seconds(remaining));
}

void AuctionStage::clap(const std::vector<engine::Ref<engine::Animator>>& audience) {
    for (const auto& a : audience) {
        if (a) a->setBool("claps", true);
    }
}

void AuctionStage::showResult(OV_GameController* gc, const Result& result, const std::vector<engine::ObjRef>& people,
                              const engine::ObjRef& camera, const engine::ObjRef& items,
                              const std::function<void()>& onWin) {
    if (gc) {
        // The character view is brought back before the auction's camera is switched off below.
        AuctionHud::showCharacterView(*gc);
        engine::setShown(gc->highestBidTextParent, false);
        AuctionHud::hideRunningFigures(*gc);
    }
    if (!people.empty()) engine::setShown(people[0], false);
    engine::setShown(camera, false);
    if (result.playerWon) {
        engine::setShown(items, true);
        if (gc) AuctionHud::showWin(*gc, result.playerOffer);
        // The callback is optional and runs after the win panel is up, also when there is no
        // controller.
        if (onWin) onWin();
    } else {
        engine::setShown(items, false);
        if (gc) {
            AuctionHud::showLoss(*gc, result.finalBid, result.winnerIsFemale);
            gc->ObjectFalseOnBiddingLoss();
        }
        // Losing ends the mission here; on a win the flag is left for others to change.
        if (OV_Mission* mission = OV_Mission::instance()) mission->IsMission = false;
    }
    // Runs last for either outcome, once the panels and scene objects are settled.
    if (gc) gc->ShowMB();
}

}  // namespace game

/*
 * Handles the buttons of the auction panel and the bidding screen, and returns the scene to normal
 * when an auction is lost. Opening the panel stops game time and going back starts it again, so
 * the two belong together. The bid buttons change the user's bid held by BiddingsManager, and a
 * separate press hands it to the auction. After a loss, the mission record is closed, the truck is
 * released, and the mission's layout, countdown and route are taken away. The handlers are
 * registered by name at the end, and delayed calls use those same names.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/bidding/BidFormat.h"
#include "game/bidding/BiddingsManager.h"
#include "engine/core/Shown.h"
#include "game/flow/OV_GameController.h"
#include "game/flow/OV_Mission.h"
#include "game/flow/StoreKeys.h"
#include "game/ledger/MissionLedger.h"
#include "game/services/AdsManager.h"
#include "game/services/Analytics.h"
#include "game/services/Narration.h"

// The controller's handlers of the auction-house panel and of the bidding screen, and
// the clean-up after a lost auction.

namespace game {

void OV_GameController::AuctionHouseTrueBtn() {
    engine::setShown(AuctionHouse, true);
    engine::Time::setTimeScale(0.0f);
    // As with the countdown's offer: only the first offer of an install hides the way back.
    const bool first = keys::read(keys::ftAuction) == 0;
    // With a stored 0 the back button is hidden and 1 is written, so the next opening reads 1 and
    // shows it. The flag is read before it is written; the other order would make every opening
    // look like a later one.
    engine::setShown(AuctionBackBtn, !first);
    if (first) keys::write(keys::ftAuction, 1);
    playBtnSound();
    Analytics::LogEvent("GC_Auction_House_Open_Btn");
}

void OV_GameController::AuctionPanelOff() {
    startRoutine(auctionPanelOffAfterDelay());
    playBtnSound();
    Analytics::LogEvent("GC_Auction_Click_And_Off");
}

// Looks at the panel again after the wait, since it may have been closed in the meantime. If the
// button is pressed twice, the first routine hides the panel and the second ends without asking
// for another ad. A hidden parent also counts as closed.
engine::Routine OV_GameController::auctionPanelOffAfterDelay() {
    co_await engine::WaitSeconds{2.5f};
    if (!engine::shownInHierarchy(AuctionHouse)) co_return;
    engine::setShown(AuctionHouse, false);
    if (AdsManager* ads = adsManager()) ads->ShowInterstitialWithLoading();
}

void OV_GameController::BackFromAuctionBtn() {
    engine::Time::setTimeScale(1.0f);
    playBtnSound();
    if (AdsManager* ads = adsManager()) ads->ShowInterstitialWithLoading();
    Analytics::LogEvent("GC_Back_From_Auction_Btn");
}

// Moves the user's bid by one unit and redraws it. The figure is only stored here; it is handed to
// the auction by BiddingByUserTps.
void OV_GameController::IncreaseBiddingPrice() {
    if (BiddingsManager* auction = BiddingsManager::instance()) {
        auction->currentBidForUser += 1.0f;
        if (bidInfoText) bidInfoText->setText(BidFormat::money(auction->currentBidForUser));
    }
    playBtnSound();
    Analytics::LogEvent("GC_Increase_Bidding_Price");
}

void OV_GameController::DecreaseBiddingPrice() {
    if (BiddingsManager* auction = BiddingsManager::instance()) {
        auction->currentBidForUser -= 1.0f;
        if (bidInfoText) bidInfoText->setText(BidFormat::money(auction->currentBidForUser));
    }
    playBtnSound();
    Analytics::LogEvent("GC_Decrease_Bidding_Price");
}

void OV_GameController::BiddingByUserTps() {
    if (BiddingsManager* auction = BiddingsManager::instance()) auction->BiddingByUser();
    playBtnSound();
    Analytics::LogEvent("GC_Bidding_By_User_TPS");
}

// The vehicleMissionStarted flag decides whether the player is told to drive or to load, and the
// written and the spoken line have to be kept in step. The instruction panel stays open; the call
// four seconds later hides ObjectiveParent, a different object.
void OV_GameController::PickUpItem() {
    engine::setShown(InstructionPanel, false);
    if (keys::vehicleMissionStarted()) {
        if (InstructionText) InstructionText->setText("Enter The Vehicle, Follow The Route, And Park At The Destination!");
        Narration::sayFemale(Narration::kGuide, "enter the vehicle, follow the route, and park at the destination!");
    } else {
        if (InstructionText) InstructionText->setText("LOAD ALL ITEMS ONTO THE TRUCK!");
        Narration::sayFemale(Narration::kGuide, "load all items onto the truck!");
    }
    engine::setShown(InstructionPanel, true);
    InstructionImagShow(1);
    invoke("objectiveParentFalse", 4.0f);
    Analytics::LogEvent("GP_Win_Panel_Close");
}

void OV_GameController::objectiveParentFalse() { engine::setShown(ObjectiveParent, false); }

void OV_GameController::ObjectFalseOnBiddingLoss() {
    MissionLedger::Instance().end(MissionOutcome::LostAuction);
    if (engine::GameObject* truck = LastActivePlayerTruck.get()) {
        // Gives the truck its box collider back and lets physics move it again.
        if (auto* box = truck->getComponent<engine::BoxCollider>()) box->setEnabled(true);
        if (auto* body = truck->getComponent<engine::Rigidbody>()) body->setIsKinematic(false);
    }
    AllDoorClose();
    engine::setShown(AuctionBtn, true);
    if (OV_Mission* mission = OV_Mission::instance()) {
        if (engine::GameObject* layout = mission->CurrentLevelClone.get()) engine::destroy(layout);
        // The reference is cleared along with the layout, so the mission does not go on pointing
        // at a destroyed object.
        mission->CurrentLevelClone.reset();
    }
    // The countdown is stopped as well as its display, since hiding the timer alone would leave
    // the time running towards a failure.
    MissionTimmerCancel();
    engine::setShown(Game_Elements.Timer, false);
    if (Route) Route->stopAndHide();
}

// These strings are what callers use to reach the handlers. PickUpItem, for one, schedules
// "objectiveParentFalse" by name, so a rename has to be made in both places.
void OV_GameController::reflectMission(engine::TypeBuilder<OV_GameController>& b) {
    using C = OV_GameController;
    b.op("AuctionHouseTrueBtn", &C::AuctionHouseTrueBtn)
        .op("AuctionPanelOff", &C::AuctionPanelOff)
        .op("BackFromAuctionBtn", &C::BackFromAuctionBtn)
        .op("IncreaseBiddingPrice", &C::IncreaseBiddingPrice)
        .op("DecreaseBiddingPrice", &C::DecreaseBiddingPrice)
        .op("BiddingByUserTps", &C::BiddingByUserTps)
        .op("PickUpItem", &C::PickUpItem)
        .op("objectiveParentFalse", &C::objectiveParentFalse)
        .op("ObjectFalseOnBiddingLoss", &C::ObjectFalseOnBiddingLoss);
}

}  // namespace game

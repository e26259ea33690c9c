/*
 * Switches the controller's HUD objects for the start and the end of an auction and writes the
 * figures of the result panels. It keeps no state of its own and works only on the controller it
 * is given. Text rows, the name tag, the character and its camera are tested before they are used
 * directly, so a scene may leave them unset.
 */
#include "game/bidding/AuctionHud.h"

#include "engine/core/GameObject.h"
#include "engine/core/Shown.h"
#include "engine/ui/Text.h"
#include "game/bidding/BidFormat.h"
#include "game/flow/OV_GameController.h"

namespace game {

namespace {

// How far the camera looks down at the character when it comes back, as it does at the
// start of the game.
constexpr float kCharacterViewPitch = 15.0f;

void setRow(const engine::Ref<engine::Text>& row, float amount) {
    if (row) row->setText(BidFormat::money(amount));
}

}  // namespace

void AuctionHud::hideForStart(OV_GameController& gc) {
    engine::setShown(gc.resultText, false);
    engine::setShown(gc.bidInfoText, false);
    engine::setShown(gc.highestBidTextParent, false);
    engine::setShown(gc.npc1BidText, false);
    engine::setShown(gc.npc2BidText, false);
    engine::setShown(gc.npc3BidText, false);
    engine::setShown(gc.npcBidTextBG, false);
    engine::setShown(gc.timerContainer, false);
}

void AuctionHud::hideRunningFigures(OV_GameController& gc) {
    engine::setShown(gc.bidInfoText, false);
    engine::setShown(gc.currentBidderIndex, false);
}

void AuctionHud::nameBidder(OV_GameController& gc, const std::string& name) {
    if (!gc.npcBidderName) return;
    gc.npcBidderName->setText(name);
    // An empty name hides the tag, so a name from an earlier bubble does not stay up.
    engine::setShown(gc.npcBidderName, !name.empty());
}

void AuctionHud::showCharacterView(OV_GameController& gc) {
    engine::setShown(gc.TpsCanvas, true);
    engine::setShown(gc.TPSCharacter, true);
    if (const engine::GameObject* character = gc.TPSCharacter.get(); character && gc.TpsCam) {
        // Only the heading is taken from the character, so one facing 90 degrees gives the camera
        // a rotation of (15, 90, 0).
        const float heading = character->transform().eulerAngles().y;
        gc.TpsCam->transform().setRotation(engine::Transform::fromEuler({kCharacterViewPitch, heading, 0.0f}));
    }
    engine::setShown(gc.TpsCam, true);
}

void AuctionHud::showWin(OV_GameController& gc, float playerOffer) {
    // An offer of 1000 puts 902 and 839 in the two rows.
    setRow(gc.bidInfoTextLossOther1, playerOffer - 98.0f);
    setRow(gc.bidInfoTextLossOther2, playerOffer - 161.0f);
    engine::setShown(gc.PlayerWinPanel, true);
}

void AuctionHud::showLoss(OV_GameController& gc, float finalBid, bool winnerIsFemale) {
    engine::setShown(gc.PlayerLossPanel, true);
    setRow(gc.bidInfoTextLossFemale, finalBid - 115.0f);
    setRow(gc.bidInfoTextLoss, finalBid - 95.0f);
    setRow(gc.PlayerbidInfoTextLoss, finalBid - 132.0f);
    // This must come last, as it overwrites the winner's made-up figure with the real one. With a
    // final bid of 1000 and a male winner the rows end as 885 for the female bidder, 1000 for the
    // male one and 868 for the player.
    setRow(winnerIsFemale ? gc.bidInfoTextLossFemale : gc.bidInfoTextLoss, finalBid);
}

}  // namespace game

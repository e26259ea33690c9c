#include "game/bidding/AuctionHud.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/bidding/BidFormat.h"
#include "game/bidding/SceneToggle.h"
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
    SceneToggle::set(gc.resultText, false);
    SceneToggle::set(gc.bidInfoText, false);
    SceneToggle::set(gc.highestBidTextParent, false);
    SceneToggle::set(gc.npc1BidText, false);
    SceneToggle::set(gc.npc2BidText, false);
    SceneToggle::set(gc.npc3BidText, false);
    SceneToggle::set(gc.npcBidTextBG, false);
    SceneToggle::set(gc.timerContainer, false);
}

void AuctionHud::hideRunningFigures(OV_GameController& gc) {
    SceneToggle::set(gc.bidInfoText, false);
    SceneToggle::set(gc.currentBidderIndex, false);
}

void AuctionHud::nameBidder(OV_GameController& gc, const std::string& name) {
    if (!gc.npcBidderName) return;
    gc.npcBidderName->setText(name);
    SceneToggle::set(gc.npcBidderName, !name.empty());
}

void AuctionHud::showCharacterView(OV_GameController& gc) {
    SceneToggle::set(gc.TpsCanvas, true);
    SceneToggle::set(gc.TPSCharacter, true);
    if (const engine::GameObject* character = gc.TPSCharacter.get(); character && gc.TpsCam) {
        const float heading = character->transform().eulerAngles().y;
        gc.TpsCam->transform().setRotation(engine::Transform::fromEuler({kCharacterViewPitch, heading, 0.0f}));
    }
    SceneToggle::set(gc.TpsCam, true);
}

void AuctionHud::showWin(OV_GameController& gc, float playerOffer) {
    setRow(gc.bidInfoTextLossOther1, playerOffer - 98.0f);
    setRow(gc.bidInfoTextLossOther2, playerOffer - 161.0f);
    SceneToggle::set(gc.PlayerWinPanel, true);
}

void AuctionHud::showLoss(OV_GameController& gc, float finalBid, bool winnerIsFemale) {
    SceneToggle::set(gc.PlayerLossPanel, true);
    setRow(gc.bidInfoTextLossFemale, finalBid - 115.0f);
    setRow(gc.bidInfoTextLoss, finalBid - 95.0f);
    setRow(gc.PlayerbidInfoTextLoss, finalBid - 132.0f);
    setRow(winnerIsFemale ? gc.bidInfoTextLossFemale : gc.bidInfoTextLoss, finalBid);
}

}  // namespace game

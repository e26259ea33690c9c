#include "game/bidding/AuctionHud.h"

#include "engine/ui/Text.h"
#include "game/bidding/SceneToggle.h"
#include "game/flow/OV_GameController.h"

namespace game {

void AuctionHud::hideRunningFigures(OV_GameController& gc) {
    SceneToggle::set(gc.bidInfoText, false);
    SceneToggle::set(gc.currentBidderIndex, false);
}

}  // namespace game

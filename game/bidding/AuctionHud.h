#pragma once

namespace game {

class OV_GameController;

// The HUD parts both auctions share beyond what each shows and hides step by step.
class AuctionHud {
public:
    // The player's proposed bid and the bid counter stay up through the auction; with
    // its result they go, or the last figures would hang on the screen for the rest of
    // the mission.
    static void hideRunningFigures(OV_GameController& gc);
};

}  // namespace game

#pragma once

#include <string>

namespace game {

class OV_GameController;

// The HUD parts both auctions show and hide the same way.
class AuctionHud {
public:
    // Before the opening bid: the last auction's figures, bubbles, result and timer go.
    static void hideForStart(OV_GameController& gc);
    // The player's proposed bid and the bid counter stay up through the auction; with
    // its result they go, or the last figures would hang on the screen for the rest of
    // the mission.
    static void hideRunningFigures(OV_GameController& gc);
    // The name tag of the bid bubble: who made the bid shown in it. None for a bubble
    // whose own text already names the bidder (the player's bid, the second auction's).
    static void nameBidder(OV_GameController& gc, const std::string& name);
    // Back on foot after the auction: the on-foot HUD, the character and its camera come
    // back, the camera behind the character and looking the way it faces (the character
    // was put facing the garage on arrival) rather than wherever it was left before the
    // auction's own cameras took over.
    static void showCharacterView(OV_GameController& gc);
    // The result panels. The other bidders' figures on them are fixed offsets from the
    // final figures, not their real limits.
    static void showWin(OV_GameController& gc, float playerOffer);
    static void showLoss(OV_GameController& gc, float finalBid, bool winnerIsFemale);
};

}  // namespace game

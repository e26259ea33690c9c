#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/media/Animator.h"
#include "game/bidding/AuctionCore.h"
#include "game/bidding/Bidder.h"

namespace game {

class OV_GameController;

// The scene steps both auctions take the same way around the shared core: the arrival,
// the player's refused offer, the running figures, a countdown's frame, the audience and
// the result. Every HUD field is optional, and so is the HUD itself.
class AuctionStage {
public:
    // The player has arrived: the first bidder figure stands, the second goes, and the
    // entry zones must not fire a second arrival while the auction runs.
    static void arrive(const std::vector<engine::ObjRef>& people, const engine::ObjRef& entry,
                       const engine::ObjRef& entryTps, OV_GameController* gc);
    static void resetBidAnimations(std::vector<Bidder>& bidders);
    static void vibrate();

    // The message for an offer that does not stand; true when one went up (it is taken
    // down again by the auction's OffMesg). `owner` names the auction in the log.
    static bool refuse(OV_GameController* gc, AuctionCore::Offer offer, std::string_view owner);
    static void hideRefusals(OV_GameController* gc);

    static void showHighestBid(OV_GameController* gc, float currentBid);
    // The player's bid stands: the computer bidders' bubbles go, the figures show it.
    static void showPlayersBid(OV_GameController* gc, float currentBid, float proposal);
    static void showProposal(OV_GameController* gc, float proposal);
    // One frame of a countdown: the time left, the slider and the label.
    static void countdownFrame(OV_GameController* gc, float& remaining, float length);

    static void clap(const std::vector<engine::Ref<engine::Animator>>& audience);

    // The result panel and what goes with it. `onWin` runs on a win just before the
    // panel's banner goes up.
    struct Result {
        bool playerWon = false;
        float playerOffer = 0.0f;
        float finalBid = 0.0f;
        bool winnerIsFemale = false;
    };
    static void showResult(OV_GameController* gc, const Result& result, const std::vector<engine::ObjRef>& people,
                           const engine::ObjRef& camera, const engine::ObjRef& items,
                           const std::function<void()>& onWin = {});
};

}  // namespace game

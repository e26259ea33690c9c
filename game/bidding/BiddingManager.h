#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"
#include "engine/core/Routine.h"
#include "engine/media/Animator.h"
#include "game/bidding/AuctionCore.h"
#include "game/bidding/Bidder.h"

namespace engine {
class Text;
}

namespace game {

class OV_GameController;

// The plainer auction of a mission layout: the same bidders, HUD and turn rule as the
// full auction, without intro, cameras, auctioneer or narrator, and the player's first
// accepted bid buys the garage at once (its cash is charged at that moment). Nothing
// else in the game talks to it, so its Bid, plus and minus operations are bound to the
// layout's controls directly.
//
// It runs as routines on game time. One computer decision and one player timer run at
// a time; the auction's end, by the player's bid or by the final countdown, is final.
class BiddingManager : public engine::Component {
public:
    static BiddingManager* instance();

    std::vector<Bidder> bidders;
    float bidTimerDuration = 5.0f;
    float currentBid = 0.0f;
    float currentBidForUser = 0.0f;
    Bidder highestBidder;
    int32_t currentBidderIndex = 0;
    std::vector<engine::ObjRef> BidderPeople;
    engine::ObjRef ItemsForPickUp;
    engine::ObjRef BiddingCamera;
    engine::ObjRef EnterForBidding;
    engine::ObjRef EnterForBiddingTps;
    int32_t totalNumberofItem = 0;  // kept for scenes that set it; nothing reads it
    std::vector<engine::Ref<engine::Animator>> IdleAndClaps;
    // This variant's own Bid, plus and minus controls, shown and hidden with the HUD's
    // bid panel (the HUD's controls address the other auction only).
    engine::ObjRef BidControls;

    void start() override;
    void onDestroy() override;

    void BiddingByUser();
    void PlayerBid();
    void OffMesg();
    void ShowResultMessageTrue();
    void ShowResultMessageFalse();
    // The plus and minus controls of this variant: the proposal moves by 1.
    void IncreaseBid();
    void DecreaseBid();

    int leaderIndex() const { return core_.leader(); }
    bool hasEnded() const { return core_.ended(); }
    bool bidTimerRunning() const { return static_cast<bool>(bidTimerRoutine); }

    static void reflect(engine::TypeBuilder<BiddingManager>& b);

private:
    engine::Routine StartAuctionAfterDelay(float delay);
    void StartAuction();
    engine::Routine ShowFirstBid();
    void AdvanceTurn();
    engine::Routine DelayedNPCBid(int npcIndex, float next);
    engine::Routine BidTimer();
    engine::Routine EndAuctionAfterDelay(float delay);
    void EndAuction();
    void ShowResultMessage(bool playerWon);
    void ShowNPCBid(int index, const std::string& message);
    engine::Routine HideLabelAfterDelay(engine::Ref<engine::Text> label, float delay);
    engine::Routine ResetBool(engine::Ref<engine::Animator> animator, std::string boolName, float delay);

    void setBidPanel(bool shown);
    void playBool(const engine::Ref<engine::Animator>& animator, const char* name, float resetAfter);
    AuctionCore::TurnHooks turnHooks();
    OV_GameController* hud() const;

    AuctionCore core_{bidders, currentBid, currentBidForUser, highestBidder, currentBidderIndex};
    engine::RoutineHandle bidTimerRoutine;
    engine::RoutineHandle npcRoutine_;
};

}  // namespace game

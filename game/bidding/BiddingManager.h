#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Registry.h"
#include "engine/core/Routine.h"
#include "engine/media/Animator.h"
#include "game/bidding/Auction.h"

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
class BiddingManager : public Auction {
public:
    static BiddingManager* instance();

    BiddingManager() : Auction(5.0f) {}

    // This variant's own Bid, plus and minus controls, shown and hidden with the HUD's
    // bid panel (the HUD's controls address the other auction only).
    engine::ObjRef BidControls;

    void start() override;
    void onDestroy() override;

    void BiddingByUser();
    void PlayerBid();
    // The plus and minus controls of this variant: the proposal moves by 1.
    void IncreaseBid();
    void DecreaseBid();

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
    void ShowResultMessage(bool playerWon) override;
    void ShowNPCBid(int index, const std::string& message);
    engine::Routine HideLabelAfterDelay(engine::Ref<engine::Text> label, float delay);

    void setBidPanel(bool shown);
    void playBool(const engine::Ref<engine::Animator>& animator, const char* name, float resetAfter);
    AuctionCore::TurnHooks turnHooks();
    engine::RoutineHandle bidTimerRoutine;
    engine::RoutineHandle npcRoutine_;
};

}  // namespace game

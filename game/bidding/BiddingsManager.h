#pragma once

#include <cstdint>
#include <string>
#include <string_view>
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

// The auction of one mission layout against computer bidders: intro, opening bid by
// bidder 0, turns in circular order among those whose limit is above the highest bid,
// bid windows in which the player may outbid, the final countdown, the end with its
// animations and sounds, and the result panel. A win charges the whole-number part of
// the bid once, at the end.
//
// It runs as routines on game time (a paused game freezes the auction). At most one
// computer decision and one player turn timer run at a time; the final pointer and
// countdown are not tracked, so a late player bid may start a second one: the first to
// finish ends the auction, and bids after that moment no longer count.
//
// The running auction is published through instance() from awake until destruction.
// Its displays are the gameplay controller's HUD fields; every one is optional.
class BiddingsManager : public Auction {
public:
    static BiddingsManager* instance();

    BiddingsManager() : Auction(8.0f) {}

    // Its own scene fields beside the shared ones; bidder 3 is the player.
    engine::ObjRef AnimatedCamera;
    engine::ObjRef BiddingCameraTarget;
    engine::Ref<engine::Animator> HeadOfBidding;
    std::vector<engine::ObjRef> UpperCameraTarget;
    int32_t Counter = 1;
    engine::ObjRef CurrentVehicle;
    engine::ObjRef TankParkingTransform;
    engine::RoutineHandle bidTimerRoutine;
    engine::RoutineHandle currentNPCRoutine;

    void awake() override;
    void start() override;
    void onDestroy() override;

    // The player's Bid control: offers currentBidForUser.
    void BiddingByUser();
    // Bids the current bidder's limit for it; not bound in the game's scenes.
    void PlayerBid();

    // The hammer has fallen: the final countdown reached zero and bids no longer count.
    bool biddingClosed() const { return closed_; }
    bool bidTimerRunning() const { return static_cast<bool>(bidTimerRoutine); }
    bool npcRoutineRunning() const { return static_cast<bool>(currentNPCRoutine); }

    static void reflect(engine::TypeBuilder<BiddingsManager>& b);

private:
    // The three countdowns differ only in when the auctioneer calls "one" and "two".
    struct Calls {
        float first;
        float second;
        const char* secondWord;
        bool hideBidPanelAtSecond;
    };

    engine::Routine StartAuctionAfterDelay(float delay);
    void StartAuction();
    engine::Routine ShowFirstBid();
    void NextTurn();
    engine::Routine DelayedNPCBid(int npcIndex, float next);
    void AdvanceTurn();
    AuctionCore::TurnHooks turnHooks();
    engine::Routine FinalPointerBeforeEnd();
    engine::Routine BidTimer();
    engine::Routine EndAuctionAfterDelay(float delay);
    void OtherBidders();
    void EndAuction();
    void ShowResultMessage(bool playerWon) override;
    void ShowPath();
    void ShowNPCBid(int index, const std::string& message, const std::string& caption = {});
    engine::Routine HideTextAfterDelay(engine::Ref<engine::Text> label, float delay);

    // One frame of a countdown: time, slider, label and the auctioneer's calls.
    void countdownFrame(float& remaining, float length, const Calls& calls, bool& calledFirst, bool& calledSecond);
    void playBidAnimation(Bidder& bidder, float resetAfter);
    void showBidCounter();
    void cameraTo(engine::GameObject* spot);
    void cameraToOverview();
    void faceBidder(const Bidder& bidder);
    // `speaker` names who says it in the captions (Narration's speaker ids or a bidder's name).
    // `caption`, when given, is what the caption reads instead of the line said.
    void speak(std::string_view speaker, const std::string& line, bool female, const std::string& caption = {});
    void speakAt(std::string_view speaker, const std::string& line, bool female, float rate, float pitch,
                 const std::string& caption = {});
    void speakAtRate(std::string_view speaker, const std::string& line, bool female, float rate,
                     const std::string& caption = {});
    // The current bid read out, with `after` following it as a call does.
    void speakBid(std::string_view speaker, bool female, float rate, float pitch, const std::string& after);
    void normalVoice();
    std::string currentBidInWords() const;
    std::string playerName() const;
    bool closed_ = false;
};

}  // namespace game

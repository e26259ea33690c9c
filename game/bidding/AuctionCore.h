#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "game/bidding/Bidder.h"

namespace game {

// What both auctions share, kept apart from their timing and staging: who takes part,
// who leads, whose turn it is, whether the player's offer stands, and that an auction
// ends and shows its result once. The figures live in the owning component (the scenes
// and scripts address them there by name); the core works on them in place, so it is
// bound to one component for its life and cannot be copied.
class AuctionCore {
public:
    // How a turn went. Computer carries the bid the bidder will make.
    enum class Move {
        Stalled,   // the current index names nobody: nothing happens until a bid moves it
        Player,    // the player's turn: their timer runs
        Computer,  // a computer bidder will bid `bid` after its window
        Passed,    // a computer bidder passes: the turn goes on
        Closing,   // nobody can outbid the highest bid: the final countdown
    };
    struct Turn {
        Move move = Move::Stalled;
        float bid = 0.0f;
    };
    // What each auction does around a turn: buzz the device on every hand-over, stop its
    // own routines when a bidder is given the turn, and start what the turn asks for.
    // Every hook is optional.
    struct TurnHooks {
        std::function<void()> eachHandOver;
        std::function<void(const Bidder&)> beforeTurn;
        std::function<void()> playerTurn;
        std::function<void(int index, float bid)> computerTurn;
        std::function<void()> closing;
    };
    enum class Offer { Accepted, NotAboveHighest, AboveCash, NoPlayer };

    AuctionCore(std::vector<Bidder>& bidders, float& currentBid, float& currentBidForUser, Bidder& highestBidder,
                int32_t& currentBidderIndex);
    AuctionCore(const AuctionCore&) = delete;
    AuctionCore& operator=(const AuctionCore&) = delete;

    // The opening: bidder 0 leads at its limit and holds the turn. False without bidders.
    bool open();
    // The turn goes from the current bidder to the next able one in circular order until
    // someone takes it; one computer decision (one draw) per computer bidder asked. The
    // hook of the turn taken runs last.
    Turn handOn(const TurnHooks& hooks);
    // The current bidder is given the turn again (after the player's bid), and the turn
    // goes on when it passes.
    Turn giveAgain(const TurnHooks& hooks);

    // The player's proposal: the highest bid and a random step (one draw) in [low, high).
    void proposeAbove(int low, int high);
    // The player's offer of currentBidForUser against their cash: when it stands, it is
    // the highest bid and the player leads.
    Offer offer(int32_t cash);
    // The current bidder bids its limit when that is above the highest bid.
    bool currentBidsItsLimit();

    void lead(int index);
    // Index of the leader in the bidders, -1 before the opening bid.
    int leader() const { return leader_; }
    bool playerLeads() const;

    // The auction's end and its result each happen once: false on every later call.
    bool end();
    bool takeResult();
    bool ended() const { return ended_; }

private:
    Turn giveTurn(const TurnHooks& hooks);
    Turn passOn(const TurnHooks& hooks);
    Turn take(const Turn& turn, const TurnHooks& hooks) const;

    std::vector<Bidder>& bidders_;
    float& currentBid_;
    float& currentBidForUser_;
    Bidder& highestBidder_;
    int32_t& currentBidderIndex_;
    int leader_ = -1;
    bool ended_ = false;
    bool shownResult_ = false;
};

}  // namespace game

/*
 * Applies the turn and bid rules to figures that belong to the owning component and are held here
 * by reference. A hand-over moves the current index, asks that bidder for a decision and reports
 * the outcome through at most one closing, player or computer hook. Giving a computer bidder its
 * turn does not raise the highest bid: the hook receives the amount, and the figures change only
 * through open, offer or currentBidsItsLimit.
 */
#include "game/bidding/AuctionCore.h"

#include <optional>

#include "engine/core/Random.h"
#include "game/bidding/BidTurnOrder.h"

namespace game {

AuctionCore::AuctionCore(std::vector<Bidder>& bidders, float& currentBid, float& currentBidForUser,
                         Bidder& highestBidder, int32_t& currentBidderIndex)
    : bidders_(bidders),
      currentBid_(currentBid),
      currentBidForUser_(currentBidForUser),
      highestBidder_(highestBidder),
      currentBidderIndex_(currentBidderIndex) {}

bool AuctionCore::open() {
    if (bidders_.empty()) return false;
    currentBidderIndex_ = 0;
    lead(0);
    currentBid_ = bidders_[0].MaxBidLimit;
    return true;
}

AuctionCore::Turn AuctionCore::handOn(const TurnHooks& hooks) { return take(passOn(hooks), hooks); }

AuctionCore::Turn AuctionCore::giveAgain(const TurnHooks& hooks) {
    const Turn turn = giveTurn(hooks);
    // Only a pass moves the turn on. A stalled turn is returned as it is, and take runs no hook
    // for it.
    return take(turn.move == Move::Passed ? passOn(hooks) : turn, hooks);
}

AuctionCore::Turn AuctionCore::passOn(const TurnHooks& hooks) {
    // A run of passes hands the turn on in a loop, not by recursion, so a long run of
    // passes does not grow the stack.
    for (;;) {
        // Runs once per hand-over, including one that finds nobody: two passes followed by the
        // player's turn make three calls.
        if (hooks.eachHandOver) hooks.eachHandOver();
        const int next = BidTurnOrder::next(bidders_, currentBidderIndex_, currentBid_);
        // The index is left alone here, so the last bidder asked still holds the turn while the
        // closing hook runs.
        if (next < 0) return Turn{Move::Closing};
        currentBidderIndex_ = next;
        const Turn turn = giveTurn(hooks);
        if (turn.move != Move::Passed) return turn;
    }
}

AuctionCore::Turn AuctionCore::take(const Turn& turn, const TurnHooks& hooks) const {
    switch (turn.move) {
        case Move::Player:
            if (hooks.playerTurn) hooks.playerTurn();
            break;
        case Move::Computer:
            if (hooks.computerTurn) hooks.computerTurn(currentBidderIndex_, turn.bid);
            break;
        case Move::Closing:
            if (hooks.closing) hooks.closing();
            break;
        case Move::Stalled:
        case Move::Passed:
            break;
    }
    return turn;
}

AuctionCore::Turn AuctionCore::giveTurn(const TurnHooks& hooks) {
    if (currentBidderIndex_ < 0 || currentBidderIndex_ >= static_cast<int>(bidders_.size())) return Turn{};
    const Bidder& bidder = bidders_[static_cast<size_t>(currentBidderIndex_)];
    // The reference to the bidder is used again after this hook, so the hook must not add or
    // remove bidders.
    if (hooks.beforeTurn) hooks.beforeTurn(bidder);
    if (bidder.IsPlayer) return Turn{Move::Player};
    // The decision is taken as the turn is given, not inside the bidder's window: a
    // bidder that passes hands the turn on without leaving a routine behind.
    const std::optional<float> bid = BidTurnOrder::decide(bidder, currentBid_);
    if (!bid) return Turn{Move::Passed};
    return Turn{Move::Computer, *bid};
}

void AuctionCore::proposeAbove(int low, int high) {
    currentBidForUser_ = currentBid_ + static_cast<float>(engine::random().range(low, high));
}

AuctionCore::Offer AuctionCore::offer(int32_t cash) {
    const float p = currentBidForUser_;
    // An equal offer is refused too. This test comes before the cash test, so an offer that fails
    // both reports NotAboveHighest.
    if (p <= currentBid_) return Offer::NotAboveHighest;
    if (p > static_cast<float>(cash)) return Offer::AboveCash;
    const int player = BidTurnOrder::playerIndex(bidders_);
    // Nothing has been written up to here, so a refused offer leaves the bid and the leader as
    // they were.
    if (player < 0) return Offer::NoPlayer;
    currentBid_ = p;
    lead(player);
    return Offer::Accepted;
}

bool AuctionCore::currentBidsItsLimit() {
    if (currentBidderIndex_ < 0 || currentBidderIndex_ >= static_cast<int>(bidders_.size())) return false;
    const float limit = bidders_[static_cast<size_t>(currentBidderIndex_)].MaxBidLimit;
    // A bidder whose limit equals the highest bid cannot raise it: after an opening at 800, bidder
    // 0 gets false here, while one with a limit of 950 moves the bid to 950.
    if (limit <= currentBid_) return false;
    currentBid_ = limit;
    lead(currentBidderIndex_);
    return true;
}

void AuctionCore::lead(int index) {
    leader_ = index;
    // This is a copy, so later changes to the entry in the list do not reach it until lead runs
    // again.
    if (index >= 0 && index < static_cast<int>(bidders_.size())) highestBidder_ = bidders_[static_cast<size_t>(index)];
}

bool AuctionCore::playerLeads() const {
    return leader_ >= 0 && leader_ < static_cast<int>(bidders_.size()) && bidders_[static_cast<size_t>(leader_)].IsPlayer;
}

bool AuctionCore::end() {
    if (ended_) return false;
    ended_ = true;
    return true;
}

bool AuctionCore::takeResult() {
    if (shownResult_) return false;
    shownResult_ = true;
    return true;
}

}  // namespace game

/*
 * Finds by circular search the bidder who acts next and decides whether a computer bidder bids or
 * passes, keeping no state between calls.
 */
#include "game/bidding/BidTurnOrder.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace game {

int BidTurnOrder::next(const std::vector<Bidder>& bidders, int current, float currentBid) {
    const int n = static_cast<int>(bidders.size());
    if (n == 0) return -1;
    // A stale or scene-set index outside the list still yields a valid circular walk.
    int index = ((current % n) + n) % n;
    // With four bidders and index 2 the order is 3, 0, 1, 2.
    for (int examined = 0; examined < n; ++examined) {
        index = (index + 1) % n;
        if (bidders[static_cast<size_t>(index)].MaxBidLimit > currentBid) return index;
    }
    return -1;
}

int BidTurnOrder::playerIndex(const std::vector<Bidder>& bidders) {
    for (size_t i = 0; i < bidders.size(); ++i) {
        if (bidders[i].IsPlayer) return static_cast<int>(i);
    }
    return -1;
}

std::optional<float> BidTurnOrder::decide(const Bidder& bidder, float currentBid) {
    // Checked before the draw, so a bidder who cannot outbid uses up no random number.
    if (bidder.MaxBidLimit <= currentBid) {
        engine::log::info("{} passes (cannot outbid).", bidder.Name);
        return std::nullopt;
    }
    if (engine::random().value() <= 0.3f) {
        engine::log::info("{} passes (by chance).", bidder.Name);
        return std::nullopt;
    }
    // The bid jumps straight to the limit: from 300 to 500 for a limit of 500.
    return bidder.MaxBidLimit;
}

}  // namespace game

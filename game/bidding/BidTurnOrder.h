#pragma once

#include <optional>
#include <vector>

#include "game/bidding/Bidder.h"

namespace game {

// Who bids next: the bidders are examined in circular order starting after `current`,
// and the first whose limit is above the highest bid gets the turn. The one who just
// acted is examined last, so a lone bidder able to outbid keeps the turn. -1 when nobody
// can outbid (the auction moves to its final countdown).
class BidTurnOrder {
public:
    static int next(const std::vector<Bidder>& bidders, int current, float currentBid);
    // Index of the first entry marked IsPlayer, or -1.
    static int playerIndex(const std::vector<Bidder>& bidders);
    // A computer bidder's decision on its turn: its limit as the bid it will make, or
    // nothing when it passes, because it cannot outbid or by the 30% chance (one draw of
    // the game's random generator). The pass is logged.
    static std::optional<float> decide(const Bidder& bidder, float currentBid);
};

}  // namespace game

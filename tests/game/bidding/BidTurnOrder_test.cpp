/*
 * Checks who bids next in an auction and which entry is the player. The search starts behind the
 * current bidder, walks the list in a circle and takes the first limit strictly above the bid, or
 * gives -1.
 */
#include "game/bidding/BidTurnOrder.h"

#include <gtest/gtest.h>

#include <vector>

using game::Bidder;
using game::BidTurnOrder;

namespace {

// Sets only the limits; the other fields keep their defaults, so a test marks the player itself.
std::vector<Bidder> withLimits(const std::vector<float>& limits) {
    std::vector<Bidder> out;
    for (float l : limits) {
        Bidder b;
        b.MaxBidLimit = l;
        out.push_back(b);
    }
    return out;
}

struct Case {
    const char* what;
    std::vector<float> limits;
    int current;
    float bid;
    int expected;
};

TEST(BidTurnOrder, GivesTheTurnToTheNextBidderAbleToOutbidInCircularOrder) {
    // In the wrap-around row the search starts at index 3, whose 120 is below 250, and goes on to
    // 0 with 300. Index 7 in a list of four continues at (7 + 1) mod 4 = 0, where a limit of 100
    // does not beat a bid of 100, so 1 is next.
    const Case cases[] = {
        {"the one after the current", {100, 150, 200, 500}, 0, 100, 1},
        {"skips those at or below the bid", {100, 150, 200, 500}, 0, 150, 2},
        {"wraps around past the end", {300, 150, 200, 120}, 2, 250, 0},
        // With S = 1 the order examined is 2, 3, 0, 1: the one who acted comes last.
        {"the one who just acted is examined last", {100, 300, 100, 100}, 1, 200, 1},
        {"nobody above the bid", {100, 100, 90, 0}, 0, 100, -1},
        {"an index outside the list still walks the circle", {100, 150, 200, 500}, 7, 100, 1},
        {"a negative index too", {100, 150, 200, 500}, -1, 400, 3},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(BidTurnOrder::next(withLimits(c.limits), c.current, c.bid), c.expected) << c.what;
    }
}

TEST(BidTurnOrder, EmptyListHasNoTurnAndNoPlayer) {
    EXPECT_EQ(BidTurnOrder::next({}, 0, 0.0f), -1);
    EXPECT_EQ(BidTurnOrder::playerIndex({}), -1);
}

TEST(BidTurnOrder, PlayerIsTheFirstEntryMarkedSo) {
    auto bidders = withLimits({1, 2, 3, 4});
    // Marked in reverse order to show that list position decides, not the order of marking.
    bidders[3].IsPlayer = true;
    bidders[2].IsPlayer = true;
    EXPECT_EQ(BidTurnOrder::playerIndex(bidders), 2);
}

}  // namespace

/*
 * Checks the rules of an auction apart from any scene: who gets the turn, what a computer bidder
 * bids, when an offer by the player stands, and how the auction ends. Figures holds the bid,
 * leader and turn index that the core reads and writes, and its hooks record whom the core asked
 * and what it started. Chance passes are fixed by choosing a seed for the random generator, so the
 * tests can state exact turns and count the draws made.
 */
#include "game/bidding/AuctionCore.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "support/TestRuntime.h"

using game::AuctionCore;
using game::Bidder;
using Move = AuctionCore::Move;
using Offer = AuctionCore::Offer;

namespace {

// A chance decision of a computer bidder, as the generator will give it.
enum class Draw { Pass, Bid };

// The first seed whose first draws decide as `draws` says (a pass is a draw at or below
// 0.3), so a case states its chance passes instead of depending on a lucky seed.
uint32_t seedFor(const std::vector<Draw>& draws) {
    // Tries seeds upwards until one fits. Two passes and a bid come up with a chance of 0.3 x 0.3
    // x 0.7, about one seed in sixteen, so short lists end quickly. An empty list accepts seed 1
    // at once.
    for (uint32_t seed = 1;; ++seed) {
        engine::Random probe(seed);
        bool fits = true;
        for (Draw d : draws) fits = fits && ((probe.value() <= 0.3f) == (d == Draw::Pass));
        if (fits) return seed;
    }
}

// One auction's figures as a component holds them, with the core bound to them. Limits
// of 0 and up are computer bidders; a player is marked by name "me".
struct Figures {
    // The seed goes to the runtime, so a new Figures starts its turn with the generator at the
    // first draw that seedFor looked at.
    explicit Figures(const std::vector<Bidder>& list, uint32_t seed = 1) : run(seed), bidders(list) {}

    testsupport::TestRuntime run;
    std::vector<Bidder> bidders;
    float currentBid = 0.0f;
    float currentBidForUser = 0.0f;
    Bidder highestBidder;
    int32_t currentBidderIndex = 0;
    // The core works on these very fields: a test sets f.currentBid or the index directly and the
    // next call sees it, and what the core changes is read back the same way.
    AuctionCore core{bidders, currentBid, currentBidForUser, highestBidder, currentBidderIndex};

    // Who was given the turn, in order, how many hand-overs there were, and what the
    // turn taken started.
    std::vector<int> asked;
    int handOvers = 0;
    std::vector<std::string> started;
    // The hooks capture this object, so it has to outlive them. The index asked is found by
    // pointer distance from the start of the list, which works only because the core hands over
    // the element in that list and not a copy of it.
    AuctionCore::TurnHooks hooks() {
        return {[this] { ++handOvers; },
                [this](const Bidder& b) { asked.push_back(static_cast<int>(&b - bidders.data())); },
                [this] { started.push_back("player"); },
                [this](int index, float bid) {
                    started.push_back("computer " + std::to_string(index) + " bids " +
                                      std::to_string(static_cast<int>(bid)));
                },
                [this] { started.push_back("closing"); }};
    }
};

Bidder computer(float limit) {
    Bidder b;
    // The name carries the limit, so "c200" in highestBidder tells which bidder was copied there.
    b.Name = "c" + std::to_string(static_cast<int>(limit));
    b.MaxBidLimit = limit;
    return b;
}

// With the default limit of 0 the player can never outbid a positive bid, and the turn goes past
// it. A case that wants the player asked gives a limit, such as 500.
Bidder player(float limit = 0.0f) {
    Bidder b;
    b.Name = "me";
    b.IsPlayer = true;
    b.MaxBidLimit = limit;
    return b;
}

TEST(AuctionCore, HandsTheTurnOnPastPassesUntilSomeoneTakesIt) {
    struct Case {
        const char* what;
        std::vector<Bidder> bidders;
        int current;
        float bid;
        std::vector<Draw> draws;
        Move move;
        // Checked only when a computer takes the turn; the other cases leave it at 0.
        float madeBid;
        int index;
        std::vector<int> asked;
        const char* started;
    };
    // To trace the third case: bidders 1 and 2 pass by chance, the player's limit of 0 and bidder
    // 0's limit of 100 are not above the bid of 100, so both are skipped, and bidder 1 is asked a
    // second time and bids 150.
    const Case cases[] = {
        {"the next able computer bids its limit", {computer(100), computer(150), computer(200), player()}, 0, 100,
         {Draw::Bid}, Move::Computer, 150, 1, {1}, "computer 1 bids 150"},
        {"a chance pass hands the turn on", {computer(100), computer(150), computer(200), player()}, 0, 100,
         {Draw::Pass, Draw::Bid}, Move::Computer, 200, 2, {1, 2}, "computer 2 bids 200"},
        {"a bidder passing by chance gets the turn again on the next round",
         {computer(100), computer(150), computer(200), player()}, 0, 100, {Draw::Pass, Draw::Pass, Draw::Bid},
         Move::Computer, 150, 1, {1, 2, 1}, "computer 1 bids 150"},
        {"limits at or below the bid are skipped without a draw",
         {computer(100), computer(90), computer(300), player()}, 0, 100, {Draw::Bid}, Move::Computer, 300, 2, {2}, "computer 2 bids 300"},
        {"the player able to outbid gets the turn", {computer(100), computer(50), computer(50), player(500)}, 0, 100,
         {}, Move::Player, 0, 3, {3}, "player"},
        {"nobody above the bid: the final countdown", {computer(100), computer(90), computer(80), player()}, 0, 100,
         {}, Move::Closing, 0, 0, {}, "closing"},
        {"after a chance pass nobody else can: the passer is asked again",
         {computer(100), computer(150), computer(90), player()}, 0, 100, {Draw::Pass, Draw::Bid}, Move::Computer,
         150, 1, {1, 1}, "computer 1 bids 150"},
    };
    for (const Case& c : cases) {
        Figures f(c.bidders, seedFor(c.draws));
        f.currentBidderIndex = c.current;
        f.currentBid = c.bid;
        // A copy, so that drawing from it leaves the live generator alone. It is advanced by the
        // draws the case lists and later compared with the live one, which shows up a draw too
        // many or too few.
        engine::Random expectedAfter = engine::random();
        for (size_t i = 0; i < c.draws.size(); ++i) expectedAfter.value();

        const AuctionCore::Turn turn = f.core.handOn(f.hooks());
        EXPECT_EQ(turn.move, c.move) << c.what;
        if (c.move == Move::Computer) {
            EXPECT_EQ(turn.bid, c.madeBid) << c.what;
        }
        EXPECT_EQ(f.currentBidderIndex, c.index) << c.what;
        EXPECT_EQ(f.asked, c.asked) << c.what;
        EXPECT_EQ(f.started, std::vector<std::string>{c.started}) << c.what;
        // One hand-over goes with each bidder asked. Skipped bidders add none, so passing over the
        // limit of 90 to reach bidder 2 counts once. Closing adds one of its own, although nobody
        // is asked.
        EXPECT_EQ(f.handOvers, static_cast<int>(c.asked.size()) + (c.move == Move::Closing ? 1 : 0)) << c.what;
        // Exactly one draw per computer decision: the generator is where the case says.
        EXPECT_EQ(engine::random().value(), expectedAfter.value()) << c.what;
        // Handing the turn on never changes the bid or the leader.
        EXPECT_EQ(f.currentBid, c.bid) << c.what;
        EXPECT_EQ(f.core.leader(), -1) << c.what;
    }
}

TEST(AuctionCore, GivingTheTurnAgainAsksTheCurrentBidderFirst) {
    {
        Figures f({computer(100), computer(150), computer(300), player()}, seedFor({Draw::Bid}));
        f.currentBidderIndex = 2;
        f.currentBid = 200;
        const AuctionCore::Turn turn = f.core.giveAgain(f.hooks());
        EXPECT_EQ(turn.move, Move::Computer);
        EXPECT_EQ(turn.bid, 300);
        EXPECT_EQ(f.asked, std::vector<int>{2});
        // Unlike handOn, this starts with the bidder whose turn it already is, so no hand-over is
        // counted.
        EXPECT_EQ(f.handOvers, 0);
        EXPECT_EQ(f.started, std::vector<std::string>{"computer 2 bids 300"});
    }
    {
        // The player outbid bidder 2's limit: it passes and the turn goes round.
        Figures f({computer(100), computer(150), computer(300), player(900)});
        f.currentBidderIndex = 2;
        f.currentBid = 350;
        const AuctionCore::Turn turn = f.core.giveAgain(f.hooks());
        EXPECT_EQ(turn.move, Move::Player);
        // The current bidder is asked even though its limit of 300 is below 350, whereas handOn
        // would skip such a bidder without asking. The one hand-over then leads to the player,
        // whose 900 is enough.
        EXPECT_EQ(f.asked, (std::vector<int>{2, 3}));
        EXPECT_EQ(f.handOvers, 1);
        EXPECT_EQ(f.started, std::vector<std::string>{"player"});
    }
    {
        // An index set outside the list names nobody: nothing is asked, nothing moves.
        Figures f({computer(100), player()});
        f.currentBidderIndex = 5;
        // Stalled is kept apart from Closing: a bad index must not start the final countdown.
        EXPECT_EQ(f.core.giveAgain(f.hooks()).move, Move::Stalled);
        EXPECT_TRUE(f.asked.empty());
        EXPECT_TRUE(f.started.empty());
        EXPECT_EQ(f.currentBidderIndex, 5);
    }
}

TEST(AuctionCore, OpeningAndEachBidMoveTheLeader) {
    Figures f({computer(100), computer(150), computer(200), player()});
    EXPECT_EQ(f.core.leader(), -1);
    ASSERT_TRUE(f.core.open());
    // Opening puts the first bidder in the lead at its own limit, here 100; until then the leader
    // is -1.
    EXPECT_EQ(f.core.leader(), 0);
    EXPECT_EQ(f.currentBidderIndex, 0);
    EXPECT_EQ(f.currentBid, 100);
    EXPECT_EQ(f.highestBidder.Name, "c100");

    f.currentBidderIndex = 2;
    EXPECT_TRUE(f.core.currentBidsItsLimit());
    EXPECT_EQ(f.currentBid, 200);
    EXPECT_EQ(f.core.leader(), 2);
    EXPECT_EQ(f.highestBidder.Name, "c200");

    // A limit not above the highest bid, and an index naming nobody, change nothing.
    for (int index : {1, 2, -1, 4}) {
        // Bidder 1's limit of 150 is below the bid and bidder 2's equals it, while -1 and 4 lie
        // just outside the list of four.
        f.currentBidderIndex = index;
        EXPECT_FALSE(f.core.currentBidsItsLimit()) << index;
        EXPECT_EQ(f.currentBid, 200) << index;
        EXPECT_EQ(f.core.leader(), 2) << index;
        EXPECT_EQ(f.highestBidder.Name, "c200") << index;
    }
    EXPECT_FALSE(f.core.playerLeads());
    // Names the leader without a bid, so the player can lead here despite a limit of 0.
    f.core.lead(3);
    EXPECT_TRUE(f.core.playerLeads());
    EXPECT_EQ(f.highestBidder.Name, "me");
}

TEST(AuctionCore, ThePlayersOfferStandsOnlyAboveTheHighestBidAndWithinTheCash) {
    struct Case {
        const char* what;
        float proposal;
        int32_t cash;
        bool withPlayer;
        Offer expected;
    };
    // The cases also fix the order of the checks: a proposal of 150 with no player in the list
    // reports NotAboveHighest, not NoPlayer. The 249.5 case requires the cash to be compared
    // without rounding, since cutting the proposal to 249 would let it through.
    const Case cases[] = {
        {"equal to the highest bid", 200.0f, 1000, true, Offer::NotAboveHighest},
        {"below it", 150.0f, 1000, true, Offer::NotAboveHighest},
        {"below it, without a player", 150.0f, 1000, false, Offer::NotAboveHighest},
        {"above the cash", 250.0f, 249, true, Offer::AboveCash},
        {"a fraction above the cash", 249.5f, 249, true, Offer::AboveCash},
        {"no bidder is the player", 250.0f, 1000, false, Offer::NoPlayer},
        {"exactly the cash", 249.0f, 249, true, Offer::Accepted},
        {"above the highest bid, within the cash", 200.5f, 1000, true, Offer::Accepted},
    };
    for (const Case& c : cases) {
        std::vector<Bidder> list{computer(100), computer(200), computer(300)};
        // Added last, the player has index 3, which the check of the leader below depends on.
        if (c.withPlayer) list.push_back(player());
        Figures f(list);
        f.currentBid = 200.0f;
        // Bidder 1 leads at 200 beforehand, so a refused offer can be seen to leave bid, leader
        // and the leader's copy as they were.
        f.core.lead(1);
        f.currentBidForUser = c.proposal;
        EXPECT_EQ(f.core.offer(c.cash), c.expected) << c.what;
        if (c.expected == Offer::Accepted) {
            EXPECT_EQ(f.currentBid, c.proposal) << c.what;
            EXPECT_EQ(f.core.leader(), 3) << c.what;
            EXPECT_EQ(f.highestBidder.Name, "me") << c.what;
            EXPECT_TRUE(f.core.playerLeads()) << c.what;
        } else {
            EXPECT_EQ(f.currentBid, 200.0f) << c.what;
            EXPECT_EQ(f.core.leader(), 1) << c.what;
            EXPECT_EQ(f.highestBidder.Name, "c200") << c.what;
        }
        // The proposal is only read, whether the offer stands or not, so it is still there
        // afterwards.
        EXPECT_EQ(f.currentBidForUser, c.proposal) << c.what;
    }
}

TEST(AuctionCore, EndsAndShowsItsResultOnce) {
    Figures f({computer(100), player()});
    EXPECT_FALSE(f.core.ended());
    EXPECT_TRUE(f.core.end());
    EXPECT_TRUE(f.core.ended());
    // Only the first call reports true, so a caller can tie work that must happen once to the
    // return value; the auction stays ended.
    EXPECT_FALSE(f.core.end());
    EXPECT_TRUE(f.core.ended());
    // The result is its own guard: a result shown from a script before the end counts too.
    EXPECT_TRUE(f.core.takeResult());
    EXPECT_FALSE(f.core.takeResult());
    EXPECT_FALSE(f.core.takeResult());
}

TEST(AuctionCore, WithoutBiddersNothingOpensAndNobodyLeads) {
    Figures f({});
    f.currentBid = 10.0f;
    f.currentBidForUser = 50.0f;
    EXPECT_FALSE(f.core.open());
    EXPECT_EQ(f.core.leader(), -1);
    EXPECT_EQ(f.currentBid, 10.0f);
    // With nobody to ask, the search for the next bidder has to finish and close the auction, not
    // go round for ever.
    EXPECT_EQ(f.core.handOn(f.hooks()).move, Move::Closing);
    EXPECT_EQ(f.core.giveAgain(f.hooks()).move, Move::Stalled);  // index 0 names nobody
    EXPECT_TRUE(f.asked.empty());
    EXPECT_FALSE(f.core.currentBidsItsLimit());
    // The proposal of 50 is above the bid of 10 and within the cash, so the missing player is the
    // only ground for refusal.
    EXPECT_EQ(f.core.offer(1000), Offer::NoPlayer);
    EXPECT_FALSE(f.core.playerLeads());
    f.core.lead(0);  // an index naming nobody leaves the leader's copy alone
    EXPECT_FALSE(f.core.playerLeads());
    EXPECT_TRUE(f.highestBidder.Name.empty());
}

}  // namespace

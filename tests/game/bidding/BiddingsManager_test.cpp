#include "game/bidding/BiddingsManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/EngineTypes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "game/GameTypes.h"
#include "game/flow/OV_SaveData.h"
#include "support/TestRuntime.h"

using game::BiddingsManager;

namespace {

// One auction with no gameplay HUD around it (every display is optional), bidders 0 to 2
// computers with the given limits and bidder 3 the player.
class AuctionRun {
public:
    AuctionRun(uint32_t seed, std::vector<float> computerLimits, float playerLimit = 0.0f) : run(seed) {
        engine::registerEngineTypes();
        game::registerGameTypes();
        engine::GameObject* o = engine::GameObject::create("Auction");
        o->setActive(false);
        auction = o->addComponent<BiddingsManager>();
        for (size_t i = 0; i < computerLimits.size(); ++i) {
            game::Bidder b;
            b.Name = "Bidder " + std::to_string(i);
            b.MaxBidLimit = computerLimits[i];
            auction->bidders.push_back(b);
        }
        game::Bidder player;
        player.Name = "me";
        player.IsPlayer = true;
        player.MaxBidLimit = playerLimit;
        auction->bidders.push_back(player);
        o->setActive(true);
    }

    // Intro (12 s) and the opening bid (3 s) are over, the first turn has been given.
    void untilOpened() { run.seconds(16.5); }
    void untilEnded(double limit = 200.0) {
        for (double t = 0; t < limit && !auction->hasEnded(); t += 0.5) run.seconds(0.5);
    }
    int bidsShown() const { return auction->Counter - 1; }

    testsupport::TestRuntime run;
    BiddingsManager* auction = nullptr;
};

class ComputerBidders : public ::testing::TestWithParam<uint32_t> {};

// Whatever the chance passes do, each computer bidder bids at most once, straight to its
// limit, and the highest limit above the opening wins; only one decision runs at a time.
TEST_P(ComputerBidders, EachBidsItsLimitAtMostOnceAndTheHighestWins) {
    AuctionRun a(GetParam(), {100.0f, 150.0f, 200.0f});
    a.untilOpened();
    EXPECT_EQ(a.auction->currentBid, 100.0f);
    EXPECT_EQ(a.auction->leaderIndex(), 0);
    a.untilEnded();
    ASSERT_TRUE(a.auction->hasEnded());
    EXPECT_EQ(a.auction->leaderIndex(), 2);
    EXPECT_EQ(a.auction->currentBid, 200.0f);
    EXPECT_GE(a.bidsShown(), 2);  // the opening and the winning bid
    EXPECT_LE(a.bidsShown(), 3);  // bidder 1 may have bid 150 before
    EXPECT_FALSE(a.auction->npcRoutineRunning());
    EXPECT_FALSE(a.auction->bidTimerRunning());
}

INSTANTIATE_TEST_SUITE_P(Seeds, ComputerBidders, ::testing::Values(1u, 2u, 3u, 7u, 11u, 42u));

TEST(BiddingsManager, LimitsAtOrBelowTheOpeningGoStraightToTheEndWithBidderZeroLeading) {
    AuctionRun a(1, {300.0f, 300.0f, 120.0f});
    a.untilOpened();
    // No bid window: the final pointer runs, so no decision routine is alive.
    EXPECT_FALSE(a.auction->npcRoutineRunning());
    a.untilEnded();
    EXPECT_EQ(a.auction->leaderIndex(), 0);
    EXPECT_EQ(a.bidsShown(), 1);
}

TEST(BiddingsManager, WinningChargesTheWholePartOfTheBidOnceAtTheEnd) {
    AuctionRun a(5, {100.0f, 150.0f, 200.0f});
    game::OV_SaveData::Instance().setCoins(1000);
    a.untilOpened();
    a.auction->currentBidForUser = 250.5f;
    a.auction->BiddingByUser();
    EXPECT_EQ(a.auction->currentBid, 250.5f);
    EXPECT_EQ(a.auction->leaderIndex(), 3);
    EXPECT_EQ(game::OV_SaveData::Instance().Coins(), 1000);  // nothing charged while bidding
    a.untilEnded();
    EXPECT_EQ(a.auction->leaderIndex(), 3);
    EXPECT_EQ(game::OV_SaveData::Instance().Coins(), 750);
    a.run.seconds(10.0);
    EXPECT_EQ(game::OV_SaveData::Instance().Coins(), 750);
}

TEST(BiddingsManager, RefusedBidsChangeNothing) {
    AuctionRun a(1, {100.0f, 150.0f, 200.0f});
    game::OV_SaveData::Instance().setCoins(120);
    a.untilOpened();
    const int leader = a.auction->leaderIndex();
    const float bid = a.auction->currentBid;
    const int shown = a.bidsShown();
    struct Case {
        const char* what;
        float offer;
    };
    for (const Case& c : {Case{"equal to the highest bid", bid}, Case{"below it", bid - 1.0f},
                          Case{"above the cash", 121.0f}}) {
        a.auction->currentBidForUser = c.offer;
        a.auction->BiddingByUser();
        EXPECT_EQ(a.auction->currentBid, bid) << c.what;
        EXPECT_EQ(a.auction->leaderIndex(), leader) << c.what;
        EXPECT_EQ(a.bidsShown(), shown) << c.what;
    }
    // Exactly the cash is allowed.
    a.auction->currentBidForUser = 120.0f;
    a.auction->BiddingByUser();
    EXPECT_EQ(a.auction->leaderIndex(), 3);
}

// Once the final countdown has run out the winner has been announced: a bid in the
// seconds before the result must not change who wins or what is charged.
TEST(BiddingsManager, BidsAfterTheHammerDoNotCount) {
    AuctionRun a(1, {300.0f, 100.0f, 100.0f});
    game::OV_SaveData::Instance().setCoins(5000);
    a.untilOpened();
    for (double t = 0; t < 60 && !a.auction->biddingClosed(); t += 0.1) a.run.seconds(0.1);
    ASSERT_TRUE(a.auction->biddingClosed());
    ASSERT_FALSE(a.auction->hasEnded());
    a.auction->currentBidForUser = 1000.0f;
    a.auction->BiddingByUser();
    a.untilEnded();
    EXPECT_EQ(a.auction->leaderIndex(), 0);
    EXPECT_EQ(game::OV_SaveData::Instance().Coins(), 5000);
}

}  // namespace

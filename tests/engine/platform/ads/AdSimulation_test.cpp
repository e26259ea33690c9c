/*
 * Drives the simulated ad networks inside a test runtime and checks what the caller gets back:
 * load results, presentation callbacks, dialog answers and deferred callbacks. A test adjusts the
 * simulation's configuration, makes a request and then advances the run by seconds or frames,
 * because loads and presentations report on a later frame and not inside the request. The
 * callbacks write into locals captured by reference, and the checks read those locals once time
 * has moved. Loading and rewards are covered by tables of cases, while the other tests pin down
 * single timing and counting rules.
 */
#include "engine/platform/ads/AdSimulation.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/platform/firebase/NetworkReachability.h"
#include "support/TestRuntime.h"

using namespace engine;

namespace {

class AdSimulationTest : public ::testing::Test {
protected:
    AdSimulation& sim() { return run.rt().service<AdSimulation>(); }
    void seconds(double s) { run.seconds(s); }

    // A creative as a load would deliver it.
    AdCreative creative(AdFormat f) {
        // Fields not set here keep the defaults of AdCreative. The network is fixed to Max, so the
        // counts for shown ads are expected under Max whatever format is passed in.
        AdCreative c;
        c.network = AdNetwork::Max;
        c.format = f;
        c.adUnit = "unit";
        return c;
    }

    testsupport::TestRuntime run;
};

// One row of the load table: the first four values after the name are the conditions of the
// request, the last two are what must come back.
struct LoadCase {
    const char* name;
    AdNetwork network;
    bool online;
    const char* unit;
    bool fill;
    bool ok;
    // Compared only when ok is false; the filling rows carry 0 merely to complete the row.
    int code;
};

class LoadOutcome : public AdSimulationTest, public ::testing::WithParamInterface<LoadCase> {};

TEST_P(LoadOutcome, EndsWithTheCreativeOrTheNetworksErrorForThatCase) {
    const LoadCase& c = GetParam();
    // Fill and reachability are set before the request, so the outcome does not depend on whether
    // the simulation reads them at the request or at the answer.
    sim().config().network(c.network).format(AdFormat::Interstitial).fill = c.fill;
    run.rt().service<NetworkReachability>().setOnline(c.online);
    std::optional<AdLoadResult> result;
    sim().requestLoad(c.network, AdFormat::Interstitial, c.unit, [&](const AdLoadResult& r) { result = r; });
    seconds(0.5);
    // A fatal check, because the lines below dereference the optional, which stays empty if no
    // answer came within the half second.
    ASSERT_TRUE(result);
    EXPECT_EQ(result->ok(), c.ok);
    if (c.ok) {
        EXPECT_EQ(result->creative->adUnit, c.unit);
        EXPECT_EQ(result->creative->format, AdFormat::Interstitial);
        // A creative that fills must carry some revenue, but the amount is left open because this
        // test does not configure it.
        EXPECT_GT(result->creative->revenueUsd, 0.0);
    } else {
        EXPECT_EQ(result->error.code, c.code);
        EXPECT_FALSE(result->error.message.empty());
    }
}

// The same four situations run against both networks, since each reports its own code for the same
// cause. The offline rows keep a fill and a unit: MaxOffline would load if it were online, so its
// -1009 can come from reachability alone and must win over the available fill.
INSTANTIATE_TEST_SUITE_P(
    BothNetworks, LoadOutcome,
    ::testing::Values(LoadCase{"AdMobFills", AdNetwork::AdMob, true, "u", true, true, 0},
                      LoadCase{"AdMobNoFill", AdNetwork::AdMob, true, "u", false, false, 3},
                      LoadCase{"AdMobOffline", AdNetwork::AdMob, false, "u", true, false, 2},
                      LoadCase{"AdMobNoUnit", AdNetwork::AdMob, true, "", true, false, 1},
                      LoadCase{"MaxFills", AdNetwork::Max, true, "u", true, true, 0},
                      LoadCase{"MaxNoFill", AdNetwork::Max, true, "u", false, false, 204},
                      LoadCase{"MaxOffline", AdNetwork::Max, false, "u", true, false, -1009},
                      LoadCase{"MaxNoUnit", AdNetwork::Max, true, "", true, false, -5603}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdSimulationTest, ALoadAnswersAfterItsFormatsLatencyInRealTimeEvenWhilePaused) {
    sim().config().network(AdNetwork::AdMob).format(AdFormat::Rewarded).latency = 0.5;
    // A time scale of zero stops game time. The load has to count real time, or a paused game
    // would wait for it forever.
    run.rt().time().timeScale = 0.0f;
    bool done = false;
    sim().requestLoad(AdNetwork::AdMob, AdFormat::Rewarded, "u", [&](const AdLoadResult&) { done = true; });
    // The two steps straddle the latency of 0.5: at 0.45 seconds nothing may have arrived, at
    // about 0.55 it must have.
    seconds(0.45);
    EXPECT_FALSE(done);
    seconds(0.1);
    EXPECT_TRUE(done);
}

TEST_F(AdSimulationTest, AShownAdIsCountedOpensNextFrameAndEndsAfterItsDuration) {
    sim().config().durationSeconds = 2.0;
    std::vector<std::string> events;
    AdSimulation::Presentation p;
    p.opened = [&] { events.push_back("opened"); };
    // An interstitial earns no reward, so this callback is installed to prove that it stays
    // silent; a call would show up in the event list.
    p.rewarded = [&] { events.push_back("rewarded"); };
    p.closed = [&] { events.push_back("closed"); };
    sim().present(creative(AdFormat::Interstitial), "", p);
    // The count rises inside present, before the opened callback runs on the next frame.
    EXPECT_EQ(sim().shownCount(AdFormat::Interstitial, AdNetwork::Max), 1);
    EXPECT_EQ(sim().shownCount(AdFormat::Interstitial, AdNetwork::AdMob), 0);
    EXPECT_TRUE(events.empty());
    run.frames(1);
    EXPECT_EQ(events, std::vector<std::string>{"opened"});
    // One frame plus 1.9 seconds is still short of the duration of 2.0, so the ad is on screen.
    // The 0.2 seconds that follow carry it past the end.
    seconds(1.9);
    EXPECT_EQ(sim().shownAds().size(), 1u);
    seconds(0.2);
    EXPECT_EQ(events, (std::vector<std::string>{"opened", "closed"}));
    EXPECT_TRUE(sim().shownAds().empty());
}

// One row of the reward table: how the simulated player behaves, and whether a reward is due for
// it.
struct RewardCase {
    const char* name;
    bool finish;       // the simulated player watches to the end
    bool closeEarly;   // the player closes it before the countdown ends
    bool rewarded;
};

class RewardOutcome : public AdSimulationTest, public ::testing::WithParamInterface<RewardCase> {};

TEST_P(RewardOutcome, TheRewardComesOnlyWhenTheCountdownRanOutWithThePlayerStillThere) {
    const RewardCase& c = GetParam();
    sim().config().rewardFinish = c.finish;
    std::vector<std::string> events;
    AdSimulation::Presentation p;
    p.rewarded = [&] { events.push_back("rewarded"); };
    p.closed = [&] { events.push_back("closed"); };
    const uint64_t id = sim().present(creative(AdFormat::Rewarded), "", p);
    seconds(0.5);
    if (c.closeEarly) {
        // Close returns true because the ad is still showing after half a second; had it ended
        // already, there would be nothing to close.
        EXPECT_TRUE(sim().close(id));
    }
    seconds(1.0);
    // The order matters as well as the content: a reward has to arrive before the closed callback,
    // and closed comes in all the cases.
    const std::vector<std::string> expected =
        c.rewarded ? std::vector<std::string>{"rewarded", "closed"} : std::vector<std::string>{"closed"};
    EXPECT_EQ(events, expected);
}

// ClosesEarly keeps finish at true, so the early close is the sole reason for the missing reward.
// Leaves covers the other way to lose it, without a call to close.
INSTANTIATE_TEST_SUITE_P(Player, RewardOutcome,
                         ::testing::Values(RewardCase{"WatchesToTheEnd", true, false, true},
                                           RewardCase{"Leaves", false, false, false},
                                           RewardCase{"ClosesEarly", true, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdSimulationTest, WithoutAutoCloseAnAdWaitsForThePlayerAfterEarningItsReward) {
    // Without automatic closing the countdown still runs out and pays the reward, but the ad stays
    // in shownAds until close is called.
    sim().setAutoClose(false);
    int rewards = 0, closes = 0;
    AdSimulation::Presentation p;
    p.rewarded = [&] { ++rewards; };
    p.closed = [&] { ++closes; };
    const uint64_t id = sim().present(creative(AdFormat::Rewarded), "", p);
    seconds(3.0);
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(closes, 0);
    // Fatal, because the next line indexes the first element.
    ASSERT_EQ(sim().shownAds().size(), 1u);
    EXPECT_TRUE(sim().shownAds()[0].rewardEarned);
    EXPECT_TRUE(sim().close(id));
    // Close runs the closed callback before it returns, as no time passes between the two lines.
    EXPECT_EQ(closes, 1);
    // The id no longer names a shown ad, so a second close reports false and must not run the
    // callback again.
    EXPECT_FALSE(sim().close(id));
}

TEST_F(AdSimulationTest, ACallbackThatAsksAgainAtOnceRunsInTheNextFrameNotTheSameOne) {
    int calls = 0;
    // The callback queues itself again with no delay. If the queue also served entries added while
    // it is being emptied, a single frame would never end. One run per frame gives 1 after the
    // first frame and 4 after three more.
    std::function<void()> again = [&] {
        ++calls;
        sim().deliverLater(0.0, again);
    };
    sim().deliverLater(0.0, again);
    run.frames(1);
    EXPECT_EQ(calls, 1);
    run.frames(3);
    EXPECT_EQ(calls, 4);
}

TEST_F(AdSimulationTest, AHeadlessDialogIsAnsweredYesAfterItsTimeAndTheWindowCanAnswerEarlier) {
    std::optional<bool> first, second;
    sim().presentDialog(AdNetwork::AdMob, "Consent", 1.0, [&](bool yes) { first = yes; });
    // The id of this second dialog is kept so that it can be answered by hand, while the first is
    // left to its own timer.
    const uint64_t id = sim().presentDialog(AdNetwork::Max, "Consent", 1.0, [&](bool yes) { second = yes; });
    EXPECT_EQ(sim().dialogs().size(), 2u);
    EXPECT_TRUE(sim().answer(id, false));
    // The answer reaches the callback at once, before any time has passed. Comparing the optional
    // with false also fails if it was never set.
    EXPECT_EQ(second, false);
    seconds(1.1);
    EXPECT_EQ(first, true);
    EXPECT_TRUE(sim().dialogs().empty());
    // The total counts dialogs presented, including the one answered early, and does not fall when
    // they leave the open list.
    EXPECT_EQ(sim().dialogsShown(), 2);
}

}  // namespace

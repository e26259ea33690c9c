/*
 * Follows the mediation SDK through its event interface, with the ad simulation underneath to
 * supply loads, presentations and dialogs. A recorder subscribes to the events of one format and
 * notes them in order; the tests then call load, show or the view methods, advance the run and
 * compare the list. Full-screen ads are loaded and shown by the caller, whereas a view loads and
 * refreshes by itself once created. Settings changed through the fixture reach the same simulation
 * that the SDK uses.
 */
#include "engine/platform/ads/MaxSdk.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/ads/AdSimulation.h"
#include "support/TestRuntime.h"

using namespace engine;

namespace {

// Writes down every event of the second network it hears, in order.
struct Recorder {
    std::vector<std::string> events;
    // Filled only through note, so failures and the initialised event add nothing here. An index
    // into this list equals the index into events only as long as none of those came before.
    std::vector<MaxAdInfo> infos;
    // Load and display failures share this list, in the order they arrived.
    std::vector<int> errorCodes;

    void loaded(const std::string&, const MaxAdInfo& i) { note("loaded", i); }
    void loadFailed(const std::string&, const MaxErrorInfo& e) {
        events.push_back("loadFailed");
        errorCodes.push_back(e.code);
    }
    void displayed(const std::string&, const MaxAdInfo& i) { note("displayed", i); }
    void displayFailed(const std::string&, const MaxErrorInfo& e, const MaxAdInfo&) {
        events.push_back("displayFailed");
        errorCodes.push_back(e.code);
    }
    void hidden(const std::string&, const MaxAdInfo& i) { note("hidden", i); }
    void revenue(const std::string&, const MaxAdInfo& i) { note("revenue", i); }
    void reward(const std::string&, const MaxReward&, const MaxAdInfo& i) { note("reward", i); }
    void initialized() { events.push_back("initialized"); }

    // Keeps the name and the ad info in step, so that a test can look up the details of an event
    // by its position.
    void note(const char* what, const MaxAdInfo& i) {
        events.push_back(what);
        infos.push_back(i);
    }
    // Subscribes to the full-screen events of one format. Units are not told apart, so a test that
    // used two units of a format would see their events mixed in one list.
    void listen(MaxFullScreenEvents& e) {
        e.onAdLoadedEvent.subscribe(this, &Recorder::loaded);
        e.onAdLoadFailedEvent.subscribe(this, &Recorder::loadFailed);
        e.onAdDisplayedEvent.subscribe(this, &Recorder::displayed);
        e.onAdDisplayFailedEvent.subscribe(this, &Recorder::displayFailed);
        e.onAdHiddenEvent.subscribe(this, &Recorder::hidden);
        e.onAdRevenuePaidEvent.subscribe(this, &Recorder::revenue);
        e.onAdReceivedRewardEvent.subscribe(this, &Recorder::reward);
    }
    // Views are followed through loading and revenue alone, so the event lists of the view tests
    // hold no entries for showing or hiding.
    void listen(MaxAdViewEvents& e) {
        e.onAdLoadedEvent.subscribe(this, &Recorder::loaded);
        e.onAdLoadFailedEvent.subscribe(this, &Recorder::loadFailed);
        e.onAdRevenuePaidEvent.subscribe(this, &Recorder::revenue);
    }
    int count(const std::string& what) const {
        int n = 0;
        for (const auto& e : events) n += e == what ? 1 : 0;
        return n;
    }
};

class MaxSdkTest : public ::testing::Test {
protected:
    MaxSdk& max() { return run.rt().service<MaxSdk>(); }
    AdSimulation& sim() { return run.rt().service<AdSimulation>(); }
    // Returns a reference into the live configuration. A test can therefore change fill or revenue
    // between two loads.
    AdNetworkSettings& settings() { return sim().config().network(AdNetwork::Max); }

    testsupport::TestRuntime run;
    // Hears nothing until a test subscribes it, which must happen before the call whose events it
    // should record.
    Recorder rec;
};

TEST_F(MaxSdkTest, InitialisingTwiceStartsTheSdkOnceAndRaisesItsEventOnce) {
    max().onSdkInitializedEvent.subscribe(&rec, &Recorder::initialized);
    max().initializeSdk();
    // This second call comes while the first start is still under way, and the third comes after
    // it has finished. Neither may start the SDK again or raise the event twice.
    max().initializeSdk();
    EXPECT_FALSE(max().isInitialized());
    run.seconds(0.5);
    max().initializeSdk();
    run.seconds(0.5);
    EXPECT_TRUE(max().isInitialized());
    EXPECT_EQ(rec.count("initialized"), 1);
    // Counted in the simulation, so a second start is noticed even if the SDK kept quiet about it.
    EXPECT_EQ(sim().initializations(AdNetwork::Max), 1);
}

TEST_F(MaxSdkTest, AUnitHoldsOneAdAndLoadsWhileOneIsComingOrReadyChangeNothing) {
    rec.listen(max().events(AdFormat::Interstitial));
    max().load(AdFormat::Interstitial, "inter");
    // Repeated while the first load is on its way; the call after the wait repeats it with an ad
    // ready. The last half second gives a wrongly started load the time to report, which would
    // make the count 2.
    max().load(AdFormat::Interstitial, "inter");
    run.seconds(0.5);
    max().load(AdFormat::Interstitial, "inter");
    run.seconds(0.5);
    EXPECT_EQ(rec.count("loaded"), 1);
    EXPECT_TRUE(max().isReady(AdFormat::Interstitial, "inter"));
    // Readiness belongs to the pair of format and unit: the same unit under another format, or
    // another unit, has no ad.
    EXPECT_FALSE(max().isReady(AdFormat::Rewarded, "inter"));
    EXPECT_FALSE(max().isReady(AdFormat::Interstitial, "other"));
}

TEST_F(MaxSdkTest, ShowingTwiceInARowShowsTheReadyAdOnceAndDropsTheSecondRequest) {
    rec.listen(max().events(AdFormat::Interstitial));
    max().load(AdFormat::Interstitial, "inter");
    run.seconds(0.5);
    max().show(AdFormat::Interstitial, "inter");
    // The first show has already used up the ad, but it is not on screen until a later frame. A
    // second request in that gap is dropped silently and does not report that no ad is ready.
    max().show(AdFormat::Interstitial, "inter", "second");
    EXPECT_FALSE(max().isReady(AdFormat::Interstitial, "inter"));
    run.seconds(2.0);
    EXPECT_EQ(sim().shownCount(AdFormat::Interstitial, AdNetwork::Max), 1);
    EXPECT_EQ(rec.count("displayFailed"), 0);
    // The full list proves the order too: revenue follows the display, and nothing from the
    // dropped request is mixed in.
    EXPECT_EQ(rec.events, (std::vector<std::string>{"loaded", "displayed", "revenue", "hidden"}));
}

TEST_F(MaxSdkTest, ShowingWithoutAReadyAdReportsADisplayFailure) {
    rec.listen(max().events(AdFormat::Rewarded));
    max().show(AdFormat::Rewarded, "rewarded");
    // The failure is held back to the next frame, so a caller never gets its event from inside
    // show.
    EXPECT_TRUE(rec.events.empty());
    run.frames(1);
    EXPECT_EQ(rec.events, std::vector<std::string>{"displayFailed"});
    EXPECT_EQ(rec.errorCodes, std::vector<int>{maxerror::kAdNotReady});
    EXPECT_EQ(sim().shownCount(AdFormat::Rewarded, AdNetwork::Max), 0);
}

TEST_F(MaxSdkTest, ARewardedAdPaysOnDisplayAndRewardsBeforeItIsHidden) {
    settings().networkName = "Bidder Network";
    settings().format(AdFormat::Rewarded).revenueUsd = 0.05;
    rec.listen(max().events(AdFormat::Rewarded));
    max().load(AdFormat::Rewarded, "rewarded");
    run.seconds(0.5);
    max().show(AdFormat::Rewarded, "rewarded", "menu");
    run.seconds(1.5);
    EXPECT_EQ(rec.events, (std::vector<std::string>{"loaded", "displayed", "revenue", "reward", "hidden"}));
    // Events 0, 1 and 2 are loaded, displayed and revenue, and all three carry ad info, so index 2
    // is the paid impression.
    const MaxAdInfo& paid = rec.infos[2];
    EXPECT_EQ(paid.networkName, "Bidder Network");
    EXPECT_EQ(paid.adUnitIdentifier, "rewarded");
    EXPECT_EQ(paid.adFormat, "REWARDED");
    // The placement given to show, not to load, has to reach the revenue event.
    EXPECT_EQ(paid.placement, "menu");
    EXPECT_DOUBLE_EQ(paid.revenue, 0.05);
}

TEST_F(MaxSdkTest, ABannerViewLoadsByItselfAndIsPaidForOncePerLoadWhenShown) {
    settings().bannerRefreshSeconds = 10.0;
    rec.listen(max().viewEvents(AdFormat::Banner));
    max().createView(AdFormat::Banner, "banner", AdPosition::TopCenter);
    run.seconds(0.5);
    EXPECT_EQ(rec.events, std::vector<std::string>{"loaded"});
    // Creating a view loads its ad but leaves it hidden. No revenue is recorded up to here,
    // because an ad that is not visible is not an impression.
    EXPECT_FALSE(max().viewVisible(AdFormat::Banner, "banner"));
    max().showView(AdFormat::Banner, "banner");
    // Hiding and showing the same loaded ad must not pay twice; revenue belongs to the load, not
    // to the call that makes it visible.
    max().hideView(AdFormat::Banner, "banner");
    max().showView(AdFormat::Banner, "banner");
    run.frames(1);
    EXPECT_EQ(rec.count("revenue"), 1);
    EXPECT_TRUE(max().viewVisible(AdFormat::Banner, "banner"));
    // The refresh brings a new ad, and with it a new impression.
    run.seconds(10.0);
    // About ten and a half seconds have passed by now, enough for one refresh and not for two.
    EXPECT_EQ(rec.count("loaded"), 2);
    EXPECT_EQ(rec.count("revenue"), 2);
}

TEST_F(MaxSdkTest, AFailedBannerLoadIsReportedAndTheRefreshTriesAgain) {
    settings().bannerRefreshSeconds = 5.0;
    settings().format(AdFormat::MRec).fill = false;
    rec.listen(max().viewEvents(AdFormat::MRec));
    max().createView(AdFormat::MRec, "mrec", AdPosition::BottomRight);
    run.seconds(0.5);
    EXPECT_EQ(rec.events, std::vector<std::string>{"loadFailed"});
    EXPECT_EQ(rec.errorCodes, std::vector<int>{204});
    // From here on a load would succeed, but the test requests none. The second event can come
    // only from the timer, which shows that a failed load does not stop the refresh.
    settings().format(AdFormat::MRec).fill = true;
    run.seconds(5.0);
    EXPECT_EQ(rec.events, (std::vector<std::string>{"loadFailed", "loaded"}));
}

TEST_F(MaxSdkTest, TheConsentDialogTurnsTheUsersAnswerIntoConsent) {
    settings().userConsent = false;
    settings().consentFormSeconds = 1.0;
    EXPECT_FALSE(max().hasUserConsent());
    max().showConsentDialog();
    // The dialog opens inside the call. Nobody answers it, so the simulation answers yes when its
    // time of 1.0 is over, and the wait of 1.1 covers that.
    ASSERT_EQ(sim().dialogs().size(), 1u);
    run.seconds(1.1);
    EXPECT_TRUE(max().hasUserConsent());
}

}  // namespace

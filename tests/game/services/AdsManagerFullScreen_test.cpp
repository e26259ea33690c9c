/*
 * Follows interstitial, rewarded, rewarded interstitial and app-open ads from the request to what
 * they leave behind. A request with loading freezes the game, raises the loading panel and waits
 * for a delay in real time before it shows an ad or falls back; then the panel closes and the
 * earlier time scale and volume return. adYetToDisplayed() is true during the wait. The tests
 * choose fill and latency, step time to just before and just after the expected moment, and count
 * ads and rewards.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/Time.h"
#include "engine/media/AudioListener.h"
#include "engine/platform/firebase/NetworkReachability.h"
#include "engine/store/Prefs.h"
#include "game/services/AdsFixture.h"
#include "game/services/AdsManager.h"

using engine::AdFormat;
using engine::AdNetwork;
using game::AdsManager;

namespace {

class AdsManagerFullScreen : public adstest::AdsFixture {};

// One way of asking for an ad and the wait it should cause. An empty configure or world changes
// nothing, as both are tested before they are called.
struct DelayCase {
    const char* name;
    std::function<void(AdsManager&)> configure;  // before start-up
    std::function<void(engine::AdNetworkConfig&)> world;  // the networks, from the start
    std::function<void(AdsManager&)> request;
    double delay;  // real seconds from the loading panel to carrying the request out
};

class LoadingDelays : public AdsManagerFullScreen, public ::testing::WithParamInterface<DelayCase> {};

// Loads the first network keeps waiting for never arrive, so only the delay carries the
// request out.
void admobNeverAnswers(engine::AdNetworkConfig& c) {
    // Sixty seconds is far beyond the longest delay in the table, which is 10.
    for (auto& s : c.network(AdNetwork::AdMob).formats) s.latency = 60.0;
}
// Without this a ready MAX ad would be used and the AdMob path never reached.
void maxHasNoRewarded(engine::AdNetworkConfig& c) { c.network(AdNetwork::Max).format(AdFormat::Rewarded).fill = false; }

TEST_P(LoadingDelays, CarryTheRequestOutAfterItsRealTimeDelayWhileTheGameIsFrozen) {
    const DelayCase& c = GetParam();
    // Set before the manager exists so that its first loads already meet these conditions.
    if (c.world) c.world(sim().config());
    AdsManager* ads = makeManager(c.configure);
    seconds(1.0);
    c.request(*ads);
    ASSERT_TRUE(ads->adYetToDisplayed());
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    // The two checks sit 0.05 s either side of the delay. For 0.2 s the request must still be
    // pending at 0.15 s and carried out at 0.25 s. The time scale is 0 throughout, so a delay
    // counted in game time would never end.
    seconds(c.delay - 0.05);
    EXPECT_TRUE(ads->adYetToDisplayed());
    seconds(0.1);
    EXPECT_FALSE(ads->adYetToDisplayed());
}

// The same entry point can wait for different times, depending on whether its ad is ready. The
// second AdMob interstitial takes 2.5 s when loaded and 4.5 s when it has yet to load; the AdMob
// rewarded ad takes 3 s against 10 s.
INSTANTIATE_TEST_SUITE_P(
    EntryPoints, LoadingDelays,
    ::testing::Values(
        DelayCase{"Interstitial", {}, {}, [](AdsManager& a) { a.ShowInterstitialWithLoading(); }, 0.2},
        DelayCase{"AdMobInterstitial", {}, {}, [](AdsManager& a) { a.ShowAdmobInterstitialWithLoading(); }, 0.2},
        DelayCase{"AdMobInterstitial2Loaded", [](AdsManager& a) { a.UseInterstitial2 = true; }, {},
                  [](AdsManager& a) { a.ShowAdmobInterstitial2WithLoading(); }, 2.5},
        DelayCase{"AdMobInterstitial2ToLoad", {}, admobNeverAnswers,
                  [](AdsManager& a) { a.ShowAdmobInterstitial2WithLoading(); }, 4.5},
        DelayCase{"AdMobInterstitial3ToLoad", {}, admobNeverAnswers,
                  [](AdsManager& a) { a.ShowAdmobInterstitial3WithLoading(); }, 4.5},
        DelayCase{"RewardedMaxReady", {}, {}, [](AdsManager& a) { a.ShowRewardedWithLoading([] {}, true); }, 0.3},
        DelayCase{"RewardedPreloadingOn",
                  {},
                  maxHasNoRewarded,
                  [](AdsManager& a) { a.ShowRewardedWithLoading([] {}, true); }, 0.3},
        DelayCase{"RewardedToLoad", [](AdsManager& a) { a.UsePreLoadRewarded = false; },
                  [](engine::AdNetworkConfig& c) {
                      // Neither network can supply a rewarded ad in time, so the request ends
                      // through its one-second delay.
                      maxHasNoRewarded(c);
                      admobNeverAnswers(c);
                  },
                  [](AdsManager& a) { a.ShowRewardedWithLoading([] {}, true); }, 1.0},
        DelayCase{"AdMobRewardedPreloaded", {}, {}, [](AdsManager& a) { a.ShowRewardedADMobWithLoading([] {}); }, 3.0},
        DelayCase{"AdMobRewardedToLoad", [](AdsManager& a) { a.UsePreLoadRewarded = false; }, admobNeverAnswers,
                  [](AdsManager& a) { a.ShowRewardedADMobWithLoading([] {}); }, 10.0},
        DelayCase{"RewardedInterstitialPreloaded", [](AdsManager& a) { a.UsePreLoadRewardedInterstitial = true; }, {},
                  [](AdsManager& a) { a.ShowAdRewardedInterstitialWithLoading([] {}); }, 0.3},
        DelayCase{"RewardedInterstitialToLoad", {}, admobNeverAnswers,
                  [](AdsManager& a) { a.ShowAdRewardedInterstitialWithLoading([] {}); }, 1.0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdsManagerFullScreen, AnOnDemandRewardedAdThatArrivesEarlyIsShownASecondAfterItArrives) {
    AdsManager* ads = makeManager([](AdsManager& a) { a.UsePreLoadRewarded = false; });
    seconds(1.0);
    // Turned off after start-up, when one MAX ad is already loaded. Showing that ad leaves MAX
    // with nothing, since the next load does not fill.
    network(AdNetwork::Max).format(AdFormat::Rewarded).fill = false;
    max().show(AdFormat::Rewarded, "max-rewarded");  // uses up the ready MAX ad
    seconds(2.0);
    network(AdNetwork::AdMob).format(AdFormat::Rewarded).latency = 0.4;
    int rewards = 0;
    ads->ShowAdRewardedInterstitialWithLoading([] {});  // a pending request of another kind is ignored
    // Lets the earlier request finish, because the next one would be ignored while the loading
    // panel is up.
    seconds(1.5);
    ads->ShowRewardedADMobWithLoading([&] { ++rewards; });
    // The ad arrives 0.4 s after the request and is shown a second later, at 1.4 s, far ahead of
    // the 10 s limit. The checks fall at 1.35 s and 1.45 s.
    seconds(1.35);
    EXPECT_TRUE(ads->adYetToDisplayed());
    seconds(0.1);
    EXPECT_FALSE(ads->adYetToDisplayed());
    EXPECT_EQ(shown(AdFormat::Rewarded, AdNetwork::AdMob), 1);
    seconds(1.5);
    EXPECT_EQ(rewards, 1);
}

TEST_F(AdsManagerFullScreen, ASecondRequestWhileTheLoadingPanelIsUpIsIgnoredAndTheGameRunsAgainAfterwards) {
    AdsManager* ads = makeManager();
    seconds(1.0);
    int rewards = 0;
    ads->ShowRewardedWithLoading([&] { ++rewards; }, true);
    // The rewarded request waits 0.3 s, so at 0.1 s its panel is still up and both requests below
    // have to be dropped.
    seconds(0.1);
    ads->ShowInterstitialWithLoading();
    // Adding 100 makes it plain which callback ran: a total other than 1 shows that this one got
    // through or that the first ran twice.
    ads->ShowRewardedWithLoading([&] { rewards += 100; }, true);
    seconds(0.3);
    EXPECT_EQ(shown(AdFormat::Rewarded, AdNetwork::Max), 1);
    EXPECT_EQ(shown(AdFormat::Interstitial, AdNetwork::Max), 0);
    seconds(2.0);
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_FALSE(loadingPanel->activeSelf());
    // Once the panel is down, requests are taken again.
    ads->ShowInterstitialWithLoading();
    seconds(0.5);
    EXPECT_EQ(shown(AdFormat::Interstitial, AdNetwork::Max), 1);
}

TEST_F(AdsManagerFullScreen, TheLoadingStepPutsBackTheTimeScaleAndVolumeItFound) {
    AdsManager* ads = makeManager();
    seconds(1.0);
    // Values other than the usual 1 tell a restore of what was found from a reset to the default.
    engine::Time::setTimeScale(0.5f);
    run.rt().service<engine::AudioListener>().setVolume(0.3f);
    ads->ShowInterstitialWithLoading();
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_TRUE(loadingPanel->activeSelf());
    EXPECT_EQ(status->text, "Loading AD");
    // Past the 0.2 s delay the request has been carried out and the label changes, but the panel
    // stays up a little longer. It is down by 0.45 s, and the time scale and volume are back by
    // then.
    seconds(0.25);
    EXPECT_EQ(status->text, "Back To Game");
    seconds(0.2);
    EXPECT_FALSE(loadingPanel->activeSelf());
    EXPECT_EQ(engine::Time::timeScale(), 0.5f);
    EXPECT_FLOAT_EQ(run.rt().service<engine::AudioListener>().volume(), 0.3f);
}

TEST_F(AdsManagerFullScreen, TheRewardedFallbackGrantsOnceAndShowsAnInterstitialUnlessAdsAreRemoved) {
    for (bool removed : {false, true}) {
        // Each pass gets its own runtime, so ads shown in the first do not count in the second.
        // The fixture's sim() and seconds() act on its own run, which is why this test goes
        // through fresh instead.
        testsupport::TestRuntime fresh;
        engine::AdNetworkConfig& cfg = fresh.rt().service<engine::AdSimulation>().config();
        // With these three formats empty, the AdMob interstitial is the ad left for the fallback
        // to show.
        cfg.network(AdNetwork::Max).format(AdFormat::Rewarded).fill = false;
        cfg.network(AdNetwork::Max).format(AdFormat::Interstitial).fill = false;
        cfg.network(AdNetwork::AdMob).format(AdFormat::Rewarded).fill = false;
        auto* ads = engine::GameObject::create("Ads")->addComponent<AdsManager>();
        switchOn(*ads);
        fresh.seconds(1.0);
        // Makes sure an interstitial is ready in both passes, so that a count of 0 comes from the
        // removed ads and not from a missing load.
        ASSERT_TRUE(ads->interstitialLoaded(1));
        if (removed) engine::Prefs::setInt("RemoveAds", 1);
        int rewards = 0;
        ads->ShowRewardedWithLoading([&] { ++rewards; }, true);
        fresh.seconds(3.0);
        EXPECT_EQ(rewards, 1) << removed;
        EXPECT_EQ(fresh.rt().service<engine::AdSimulation>().shownCount(AdFormat::Interstitial, AdNetwork::AdMob),
                  removed ? 0 : 1)
            << removed;
        // The permission for a fallback interstitial is cleared in both passes, even when none was
        // shown.
        EXPECT_FALSE(ads->CanShowInterstitialAfterRewardedFallBack);
    }
}

TEST_F(AdsManagerFullScreen, ARewardedInterstitialWithNothingLoadedGrantsTheRewardWithoutAnAd) {
    AdsManager* ads = makeManager([](AdsManager& a) { a.UsePreLoadRewardedInterstitial = true; });
    network(AdNetwork::AdMob).format(AdFormat::RewardedInterstitial).fill = false;
    seconds(1.0);
    ASSERT_FALSE(ads->admobRewardedInterstitialLoaded());
    int rewards = 0;
    ads->ShowAdRewardedInterstitialWithLoading([&] { ++rewards; });
    // Just past the 0.3 s delay of a preloaded rewarded interstitial: the player gets the reward
    // then and does not wait for a load.
    seconds(0.35);
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(shown(AdFormat::RewardedInterstitial, AdNetwork::AdMob), 0);
}

TEST_F(AdsManagerFullScreen, TheMediatedInterstitialFallsBackToTheFirstNetworkAndAsksMaxForANewOne) {
    AdsManager* ads = makeManager();
    network(AdNetwork::Max).format(AdFormat::Interstitial).fill = false;
    seconds(1.0);
    ads->ShowInterstitialWithMediation();
    seconds(0.1);
    EXPECT_EQ(shown(AdFormat::Interstitial, AdNetwork::AdMob), 1);
    // Closing it destroys it and loads the next one.
    seconds(1.5);
    // The shown ad was used up, so a loaded one here is its replacement.
    EXPECT_TRUE(ads->interstitialLoaded(1));
    // With the first network's switch off only the MAX load goes out.
    ads->AdMobInterstitialADSwitch = false;
    ads->ShowInterstitialWithMediation();
    seconds(0.1);
    // Still 1 although an interstitial was ready, so the switch alone held it back.
    EXPECT_EQ(shown(AdFormat::Interstitial, AdNetwork::AdMob), 1);
}

TEST_F(AdsManagerFullScreen, AFailedFirstInterstitialLoadIsNotRetried) {
    network(AdNetwork::AdMob).format(AdFormat::Interstitial).fill = false;
    AdsManager* ads = makeManager();
    seconds(1.0);
    // From here a new load would succeed, so ten seconds without an ad means that no new attempt
    // was made.
    network(AdNetwork::AdMob).format(AdFormat::Interstitial).fill = true;
    seconds(10.0);
    EXPECT_FALSE(ads->interstitialLoaded(1));
}

TEST_F(AdsManagerFullScreen, TheAppOpenAfterAnInterstitialShowsWhenTheLoadingPanelCloses) {
    AdsManager* ads = makeManager([](AdsManager&) {});
    ads->AppOpenAfterIntBool = true;
    seconds(1.0);
    ads->ShowInterstitialWithLoading();
    // At 0.3 s the interstitial's delay of 0.2 s is over but the panel is still up, so the
    // app-open ad has to wait. By 0.5 s the panel has closed and the ad is out.
    seconds(0.3);
    EXPECT_EQ(shown(AdFormat::AppOpen, AdNetwork::AdMob), 0);
    seconds(0.2);
    EXPECT_EQ(shown(AdFormat::AppOpen, AdNetwork::AdMob), 1);
}

TEST_F(AdsManagerFullScreen, ExtraReleasesOfAnAppOpenHoldCannotBlockAppOpenAdsForGood) {
    AdsManager* ads = makeManager();
    seconds(6.0);
    ASSERT_EQ(ads->appOpenCalls(), 0);
    // The count is already zero. If these releases took it below zero, it would no longer match
    // the state in which a resume may show an ad.
    ads->AllowedToShowAppOpenAdNow();
    ads->AllowedToShowAppOpenAdNow();
    EXPECT_EQ(ads->appOpenCalls(), 0);
    run.rt().setPaused(true);
    run.rt().setPaused(false);
    EXPECT_EQ(shown(AdFormat::AppOpen, AdNetwork::AdMob), 1);
}

TEST_F(AdsManagerFullScreen, AManuallyForbiddenAppOpenWaitsForTheNextHoldToAllowItAgain) {
    AdsManager* ads = makeManager();
    seconds(6.0);
    ads->CanShowAppOpenManually(false);
    // Six seconds have ended the start-up hold, so only the manual ban can stop the ad on this
    // resume.
    run.rt().setPaused(true);
    run.rt().setPaused(false);
    EXPECT_EQ(shown(AdFormat::AppOpen, AdNetwork::AdMob), 0);
    ads->ForceStopAppOpen();
    EXPECT_TRUE(ads->AllowedToShowAppOpenAd);
    // The flag is set again at once, but the new hold has to run out before a resume can show an
    // ad.
    seconds(5.1);
    run.rt().setPaused(true);
    run.rt().setPaused(false);
    EXPECT_EQ(shown(AdFormat::AppOpen, AdNetwork::AdMob), 1);
}

TEST_F(AdsManagerFullScreen, TheMaxRewardCallbackRunsOnceAndIsGoneAfterwards) {
    AdsManager* ads = makeManager();
    seconds(1.0);
    int rewards = 0;
    ads->ShowRewardedWithLoading([&] { ++rewards; }, true);
    seconds(2.0);
    ASSERT_EQ(rewards, 1);
    // A MAX rewarded ad shown directly carries no callback of that request.
    seconds(1.0);
    ads->WatchReward();
    seconds(2.0);
    // The second ad really was shown, so the unchanged reward count means that the first request's
    // callback was gone and not that nothing happened.
    EXPECT_EQ(shown(AdFormat::Rewarded, AdNetwork::Max), 2);
    EXPECT_EQ(rewards, 1);
}

}  // namespace

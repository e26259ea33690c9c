/*
 * Checks what AdsManager does as it starts, and how its single instance behaves, against simulated
 * ad networks. Stored preferences and network settings are put in place before the manager is
 * created, because start-up acts on them; simulated time then runs so that loads and consent
 * answers can arrive. The later tests cover a second manager, an app restart, the no-internet
 * panel and the removal of ads during play.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/platform/Device.h"
#include "engine/platform/ads/AdMobConsent.h"
#include "engine/platform/ads/AdMobSdk.h"
#include "engine/platform/firebase/NetworkReachability.h"
#include "engine/media/AudioListener.h"
#include "engine/store/Prefs.h"
#include "game/services/AdsManager.h"
#include "game/services/AdsFixture.h"

using engine::AdFormat;
using engine::AdNetwork;
using game::AdsManager;

namespace {

class AdsManagerStartup : public adstest::AdsFixture {};

// Pairs a configured unit id with the test id that must replace it, both as pointers to members so
// that one loop can compare them.
struct UnitCase {
    std::string AdsManager::*field;
    std::string AdsManager::*testUnit;
};

// Several fields share a test id: three banner-type units map to TEST_BANNER_ID and three
// interstitial units to TEST_INTERSTITIAL_ID. The ids are compared before the test advances time,
// so the replacement must already be done when makeManager returns.
TEST_F(AdsManagerStartup, TestModeSendsEveryFirstNetworkRequestToItsTestUnitsAndLeavesMaxAlone) {
    AdsManager* ads = makeManager([](AdsManager& a) { a.TestAd = true; });
    const UnitCase cases[] = {
        {&AdsManager::admobBannerAdUnitId1, &AdsManager::TEST_BANNER_ID},
        {&AdsManager::admobBannerAdUnitId2, &AdsManager::TEST_BANNER_ID},
        {&AdsManager::admobMediumRectAdUnitId, &AdsManager::TEST_BANNER_ID},
        {&AdsManager::admobInterstitialAdUnitId, &AdsManager::TEST_INTERSTITIAL_ID},
        {&AdsManager::admobInterstitialAdUnitId2, &AdsManager::TEST_INTERSTITIAL_ID},
        {&AdsManager::admobInterstitialAdUnitId3, &AdsManager::TEST_INTERSTITIAL_ID},
        {&AdsManager::admobRewardedAdUnitId, &AdsManager::TEST_REWARDED_ID},
        {&AdsManager::admobRewardedInterstitialAdUnitId, &AdsManager::TEST_REWARDED_INTERSTITIAL_ID},
        {&AdsManager::admobAppOpenAdUnitId, &AdsManager::TEST_APP_OPEN_ID},
    };
    for (const UnitCase& c : cases) EXPECT_EQ(ads->*c.field, ads->*c.testUnit);
    EXPECT_EQ(ads->TEST_INTERSTITIAL_ID, "ca-app-pub-3940256099942544/1033173712");
    EXPECT_EQ(ads->maxID.InterstitialadUnitId, "max-inter");
    EXPECT_EQ(ads->maxID.RewardadUnitId, "max-rewarded");
    // The loads went to the test units: the first network's stand-ins say "test ad".
    seconds(0.5);
    ASSERT_TRUE(ads->admobRewardedLoaded());
}

TEST_F(AdsManagerStartup, StartUpLoadsAndSetsUpBothNetworks) {
    // This adds the second AdMob interstitial to the start-up loads; the third, like the rewarded
    // interstitial, must stay unloaded.
    AdsManager* ads = makeManager([](AdsManager& a) { a.UseInterstitial2 = true; });
    seconds(1.0);
    EXPECT_TRUE(ads->interstitialLoaded(1));
    EXPECT_TRUE(ads->interstitialLoaded(2));
    EXPECT_FALSE(ads->interstitialLoaded(3));
    EXPECT_TRUE(ads->admobRewardedLoaded());
    EXPECT_FALSE(ads->admobRewardedInterstitialLoaded());
    EXPECT_TRUE(ads->admobAppOpenLoaded());
    EXPECT_TRUE(max().isReady(AdFormat::Interstitial, "max-inter"));
    EXPECT_TRUE(max().isReady(AdFormat::Rewarded, "max-rewarded"));
    EXPECT_TRUE(ads->maxBannerLoaded());
    EXPECT_TRUE(run.rt().service<engine::AdMobSdk>().raiseAdEventsOnMainThread());
}

TEST_F(AdsManagerStartup, RemoveAdsBeforeStartKeepsMaxBannersAndInterstitialsAwayButNotRewarded) {
    // Written before the manager exists, since it is start-up that has to skip the loads.
    engine::Prefs::setInt("RemoveAds", 1);
    makeManager();
    seconds(1.0);
    EXPECT_FALSE(max().isReady(AdFormat::Interstitial, "max-inter"));
    EXPECT_TRUE(max().isReady(AdFormat::Rewarded, "max-rewarded"));
    // Slots of other networks are allowed here, and an empty list passes as well.
    for (const engine::BannerSlot& b : sim().banners()) EXPECT_NE(b.network, AdNetwork::Max);
}

TEST_F(AdsManagerStartup, TheConsentFormIsShownWhileConsentIsRequiredAndNotAgainOnceAnswered) {
    network(AdNetwork::AdMob).consentRequired = true;
    // The form stays open for one second: the check at 0.5 s falls while it is up, and the one at
    // 2.5 s after it was answered, when the count must still be 1.
    network(AdNetwork::AdMob).consentFormSeconds = 1.0;
    makeManager();
    seconds(0.5);
    EXPECT_EQ(run.rt().service<engine::AdMobConsent>().formsShown(), 1);
    seconds(2.0);
    EXPECT_EQ(run.rt().service<engine::AdMobConsent>().status(), engine::AdMobConsent::Status::Obtained);
    EXPECT_EQ(run.rt().service<engine::AdMobConsent>().formsShown(), 1);
}

TEST_F(AdsManagerStartup, NoConsentFormWhenConsentIsNotRequiredOrTheUpdateFails) {
    // Code 0 is the pass where consent is not required and the update succeeds; code 5 is the pass
    // where consent is required but the update fails.
    for (int errorCode : {0, 5}) {
        testsupport::TestRuntime fresh;
        engine::AdNetworkSettings& admob = fresh.rt().service<engine::AdSimulation>().config().network(AdNetwork::AdMob);
        admob.consentRequired = errorCode != 0;
        admob.consentErrorCode = errorCode;
        engine::GameObject::create("Ads")->addComponent<AdsManager>();
        fresh.seconds(1.0);
        EXPECT_EQ(fresh.rt().service<engine::AdMobConsent>().formsShown(), 0) << errorCode;
    }
}

TEST_F(AdsManagerStartup, MaxAsksForConsentThroughItsDialogWhenTheUserHasNotGivenIt) {
    network(AdNetwork::Max).userConsent = false;
    makeManager();
    // The dialog is already up when makeManager returns; the answer only comes with the time that
    // follows.
    EXPECT_EQ(sim().dialogsShown(), 1);
    seconds(1.5);
    EXPECT_TRUE(max().hasUserConsent());
}

TEST_F(AdsManagerStartup, ASecondManagerDestroysItselfAndStartsNothing) {
    AdsManager* first = makeManager();
    engine::GameObject* secondObject = engine::GameObject::create("Second");
    auto* second = secondObject->addComponent<AdsManager>();
    EXPECT_EQ(AdsManager::Instance(), first);
    // The frame lets the second object's removal take effect. After it the pointer in second must
    // not be followed.
    run.frames(1);
    EXPECT_EQ(AdsManager::Instance(), first);
    // Still one initialisation, so the second manager never reached the network set-up.
    EXPECT_EQ(sim().initializations(AdNetwork::AdMob), 1);
    EXPECT_EQ(run.rt().scenes().find("/Second"), nullptr);
    (void)second;
}

// The instance is static, yet it must not outlive a restart: after run.restart() it reads as null
// until a new manager is made.
TEST_F(AdsManagerStartup, TheInstanceBelongsToOneRunOfTheApp) {
    makeManager();
    EXPECT_NE(AdsManager::Instance(), nullptr);
    run.restart();
    EXPECT_EQ(AdsManager::Instance(), nullptr);
}

TEST_F(AdsManagerStartup, ClosingTheNoInternetPanelRestoresTheVolumeAndRunsTheGame) {
    AdsManager* ads = makeManager();
    // Set before the panel opens, because this is the volume that has to come back.
    run.rt().service<engine::AudioListener>().setVolume(0.4f);
    run.rt().service<engine::NetworkReachability>().setOnline(false);
    ads->ShowInterstitialWithLoading();
    EXPECT_TRUE(noInternetPanel->activeSelf());
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    // Silences the listener while the panel is open, so the final 0.4 proves that the volume was
    // restored and not just left alone.
    run.rt().service<engine::AudioListener>().setVolume(0.0f);
    // Besides opening the settings, this call closes the panel and sets the time scale back to 1.
    ads->OpenWiFiSettings();
    EXPECT_EQ(run.rt().service<engine::Device>().wifiSettingsOpened(), 1);
    EXPECT_FALSE(noInternetPanel->activeSelf());
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_FLOAT_EQ(run.rt().service<engine::AudioListener>().volume(), 0.4f);
}

TEST_F(AdsManagerStartup, RemoveAdsStoresItsOwnKeyAndTakesEveryBannerOffTheScreen) {
    AdsManager* ads = makeManager();
    seconds(1.0);
    ads->ShowMediumRect();
    seconds(1.0);
    // Makes sure a banner was visible; otherwise the zero after RemoveADs would prove nothing.
    ASSERT_GT(sim().bannersOnScreen(), 0);
    ads->RemoveADs();
    EXPECT_EQ(engine::Prefs::getInt("RemoveAds"), 1);
    // Keys are case-sensitive, so the lower-case spelling would be a separate entry.
    EXPECT_FALSE(engine::Prefs::hasKey("removeads"));
    EXPECT_EQ(sim().bannersOnScreen(), 0);
    // Removal also covers later requests: asking for a banner afterwards shows none.
    ads->ShowTopBannerWithMediation();
    seconds(1.0);
    EXPECT_EQ(sim().bannersOnScreen(), 0);
}

}  // namespace

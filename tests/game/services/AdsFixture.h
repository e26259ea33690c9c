/*
 * Derived tests call makeManager(), move time on with seconds() and read the outcome from the ad
 * simulation, the MAX SDK or the panels. The manager is built inactive, filled in, adjusted by the
 * caller and woken, and only then are the remote switches set. Network behaviour that the first
 * loads should meet has to be set through network() before makeManager().
 */
#pragma once

// A run with one ad manager wired as the AdsManager template wires it: its loading panel
// with the status label and its no-internet panel, ad units for both networks, and the
// remote switches on as the default server values turn them on.

#include <gtest/gtest.h>

#include <functional>

#include "engine/core/EngineTypes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/platform/ads/AdSimulation.h"
#include "engine/platform/ads/MaxSdk.h"
#include "engine/ui/Text.h"
#include "game/GameTypes.h"
#include "game/services/AdsManager.h"
#include "support/TestRuntime.h"

namespace adstest {

class AdsFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::registerEngineTypes();
        game::registerGameTypes();
    }

    // `configure` runs before the manager wakes, as scene values are in place by then.
    game::AdsManager* makeManager(const std::function<void(game::AdsManager&)>& configure = {}, bool switchesOn = true) {
        using engine::GameObject;
        GameObject* root = GameObject::create("AdsManager");
        // Adding the manager to an active object would wake it before its ad unit ids and panels
        // are set.
        root->setActive(false);
        loadingPanel = GameObject::create("LoadingAdPanel", root);
        loadingPanel->setActive(false);
        status = GameObject::create("Status", loadingPanel)->addComponent<engine::Text>();
        noInternetPanel = GameObject::create("NoInternetPanel", root);
        noInternetPanel->setActive(false);
        auto* ads = root->addComponent<game::AdsManager>();
        ads->LoadingAdPanel = loadingPanel;
        ads->NoInternetPanel = noInternetPanel;
        ads->AdStatusText = status;
        ads->TestAd = false;
        ads->UseADMobBanner1 = true;
        ads->UseADMobBanner2 = true;
        ads->admobBannerAdUnitId1 = "admob-banner-1";
        ads->admobBannerAdUnitId2 = "admob-banner-2";
        ads->admobMediumRectAdUnitId = "admob-mrec";
        ads->admobInterstitialAdUnitId = "admob-inter-1";
        ads->admobInterstitialAdUnitId2 = "admob-inter-2";
        ads->admobInterstitialAdUnitId3 = "admob-inter-3";
        ads->admobRewardedAdUnitId = "admob-rewarded";
        ads->admobRewardedInterstitialAdUnitId = "admob-rewarded-inter";
        ads->admobAppOpenAdUnitId = "admob-app-open";
        ads->UsePreLoadRewarded = true;
        ads->Android_Max_ID = {"max-banner", "max-mrec", "max-inter", "max-rewarded", "max-app-open"};
        // Runs after the defaults so that it can replace them. A remote switch turned off here
        // comes back on in switchOn(), so a test that wants one off clears it after makeManager()
        // or passes switchesOn as false.
        if (configure) configure(*ads);
        root->setActive(true);
        if (switchesOn) switchOn(*ads);
        // Lets the first frame's work happen before the test takes over.
        run.frames(1);
        return ads;
    }

    // Static and independent of the fixture's own run, so a test can also use it on a manager it
    // builds in another runtime.
    static void switchOn(game::AdsManager& a) {
        a.adSwitchFirebase = a.AdMobBannerADSwitch = a.AdMobMRECADSwitch = a.AdMobInterstitialADSwitch = true;
        a.ADMobAppOpenADSwitch = a.MAXBannerADSwitch = a.MAXMRECADSwitch = a.MAXInterstitialADSwitch = true;
        a.MAXAppOpenADSwitch = a.ResumeAdBool = a.AdWaitBool = true;
    }

    engine::AdSimulation& sim() { return run.rt().service<engine::AdSimulation>(); }
    // A reference into the live configuration: a change made in the middle of a test applies to
    // loads that follow.
    engine::AdNetworkSettings& network(engine::AdNetwork n) { return sim().config().network(n); }
    engine::MaxSdk& max() { return run.rt().service<engine::MaxSdk>(); }
    int shown(engine::AdFormat f, engine::AdNetwork n) { return sim().shownCount(f, n); }
    void seconds(double s) { run.seconds(s); }

    testsupport::TestRuntime run;
    // These three stay null until makeManager() fills them.
    engine::GameObject* loadingPanel = nullptr;
    engine::GameObject* noInternetPanel = nullptr;
    engine::Text* status = nullptr;
};

}  // namespace adstest

/*
 * Runs the AdMob-style ad and consent interface against simulated networks. Tests change the
 * simulation's settings first, then load, show or update, and run time forward until the answer
 * arrives through a callback. Full-screen ads are used up by one showing, while banner views can
 * load again and again. Consent goes from an update to a loaded form and to the player's answer.
 */
#include "engine/platform/ads/AdMobSdk.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/ads/AdMobBannerView.h"
#include "engine/platform/ads/AdMobConsent.h"
#include "engine/platform/ads/AdMobConsentForm.h"
#include "engine/platform/ads/AdMobFullScreenAd.h"
#include "engine/platform/ads/AdSimulation.h"
#include "engine/platform/firebase/NetworkReachability.h"
#include "support/TestRuntime.h"

using namespace engine;

namespace {

// Shares one runtime per test, along with the recorded events and payments. sim() and settings()
// return references into the running simulation, so a change made through them applies to later
// loads and updates.
class AdMobTest : public ::testing::Test {
protected:
    AdSimulation& sim() { return run.rt().service<AdSimulation>(); }
    AdNetworkSettings& settings() { return sim().config().network(AdNetwork::AdMob); }

    // Waits half a second for the load to answer and returns null if no ad came. The callback
    // writes to a local by reference, so the answer has to arrive before this returns.
    std::shared_ptr<AdMobFullScreenAd> loaded(AdFormat f) {
        std::shared_ptr<AdMobFullScreenAd> ad;
        run.rt().service<AdMobSdk>().load(f, "unit", [&](std::shared_ptr<AdMobFullScreenAd> a, std::optional<AdError>) {
            ad = std::move(a);
        });
        run.seconds(0.5);
        return ad;
    }
    // Records the events an ad raises.
    void listen(AdMobFullScreenAd& ad) {
        ad.onAdFullScreenContentOpened = [this] { events.push_back("opened"); };
        ad.onAdImpressionRecorded = [this] { events.push_back("impression"); };
        ad.onAdPaid = [this](const AdValue& v) {
            events.push_back("paid");
            micros.push_back(v.valueMicros);
        };
        ad.onAdFullScreenContentClosed = [this] { events.push_back("closed"); };
        ad.onAdFullScreenContentFailed = [this](const AdError&) { events.push_back("failed"); };
    }

    testsupport::TestRuntime run;
    std::vector<std::string> events;
    std::vector<int64_t> micros;
};

TEST_F(AdMobTest, AFullScreenAdShowsOncePaysInMicrosAndThenRefusesToShowAgain) {
    // Revenue is set in dollars and paid out in millionths: 0.0123 becomes 12300 micros.
    settings().format(AdFormat::Interstitial).revenueUsd = 0.0123;
    auto ad = loaded(AdFormat::Interstitial);
    ASSERT_TRUE(ad);
    listen(*ad);
    EXPECT_TRUE(ad->canShowAd());
    ad->show();
    // The ad is used up as soon as it is shown, not only when it closes.
    EXPECT_FALSE(ad->canShowAd());
    run.seconds(1.5);
    EXPECT_EQ(events, (std::vector<std::string>{"opened", "impression", "paid", "closed"}));
    EXPECT_EQ(micros, std::vector<int64_t>{12300});
    // A second show is reported through the failed event instead of being ignored, and the
    // simulation's count of shown ads stays at 1.
    ad->show();
    run.frames(1);
    EXPECT_EQ(events.back(), "failed");
    EXPECT_EQ(sim().shownCount(AdFormat::Interstitial, AdNetwork::AdMob), 1);
}

TEST_F(AdMobTest, ADestroyedAdRaisesNothingMore) {
    auto ad = loaded(AdFormat::AppOpen);
    ASSERT_TRUE(ad);
    listen(*ad);
    ad->show();
    // No time passes between show and destroy. The empty event list therefore also proves that
    // show itself raises nothing; its events come later, and destroying the ad stops them.
    ad->destroy();
    run.seconds(1.5);
    EXPECT_TRUE(events.empty());
}

TEST_F(AdMobTest, ARewardedAdHandsOverItsRewardWhenItsCountdownEnds) {
    auto ad = loaded(AdFormat::Rewarded);
    ASSERT_TRUE(ad);
    int rewards = 0;
    ad->show([&](const AdMobReward&) { ++rewards; });
    // The countdown lasts one second: there is no reward at 0.9 and exactly one by 1.1.
    run.seconds(0.9);
    EXPECT_EQ(rewards, 0);
    run.seconds(0.2);
    EXPECT_EQ(rewards, 1);
}

TEST_F(AdMobTest, ABannerFormatCannotBeLoadedAsAFullScreenAd) {
    std::optional<AdError> error;
    bool delivered = false;
    run.rt().service<AdMobSdk>().load(AdFormat::Banner, "unit", [&](std::shared_ptr<AdMobFullScreenAd> a, std::optional<AdError> e) {
        // Stays false if the callback never runs, so the error check at the end is what proves
        // that an answer came.
        delivered = a != nullptr;
        error = e;
    });
    run.frames(2);
    EXPECT_FALSE(delivered);
    EXPECT_TRUE(error);
}

// A banner view is visible from its creation, shows its ad once loaded, and is paid for
// the first time a loaded ad of it is on screen.
TEST_F(AdMobTest, ABannerViewIsPaidOncePerLoadAndOnlyWhileOnScreen) {
    AdMobBannerView view("banner", AdMobAdSize::banner(), AdPosition::TopLeft);
    int paid = 0, loadedEvents = 0;
    view.onAdPaid = [&](const AdValue&) { ++paid; };
    view.onBannerAdLoaded = [&] { ++loadedEvents; };
    // A view starts out visible, so it has to be hidden before the load to show that loading alone
    // is not paid.
    view.hide();
    view.loadAd();
    run.seconds(0.5);
    EXPECT_EQ(loadedEvents, 1);
    EXPECT_TRUE(view.loaded());
    EXPECT_FALSE(view.visible());
    EXPECT_EQ(paid, 0);
    // The first show pays for the loaded ad. Hiding it and showing it again does not pay a second
    // time.
    view.show();
    view.hide();
    view.show();
    run.frames(1);
    EXPECT_EQ(paid, 1);
    // The view is still on screen, so the new ad is paid for without another show call.
    view.loadAd();
    run.seconds(0.5);
    EXPECT_EQ(paid, 2);
    ASSERT_EQ(sim().banners().size(), 1u);
    EXPECT_TRUE(sim().banners()[0].visible);
    view.destroy();
    // The destroyed view keeps its entry in the simulation's list but is no longer visible.
    EXPECT_FALSE(sim().banners()[0].visible);
}

TEST_F(AdMobTest, AFailedBannerLoadReportsTheNetworksError) {
    settings().format(AdFormat::MRec).fill = false;
    AdMobBannerView view("mrec", AdMobAdSize::mediumRectangle(), AdPosition::BottomLeft);
    std::optional<AdError> error;
    view.onBannerAdLoadFailed = [&](const AdError& e) { error = e; };
    view.loadAd();
    run.seconds(0.5);
    ASSERT_TRUE(error);
    // Only fill was changed, so 3 is the code these settings give by default when there is no ad.
    EXPECT_EQ(error->code, 3);
    EXPECT_FALSE(view.loaded());
}

// One row of the consent table: the configured region, what the app asks for, and the status that
// must follow.
struct ConsentCase {
    const char* name;
    bool required;                              // in the ads configuration
    AdMobConsent::DebugGeography geography;     // asked for by the app
    bool testDevice;                            // this device is listed as a test device
    AdMobConsent::Status status;
};

// Joins the shared fixture with a test parameter, so the table rows can use the same runtime and
// settings helpers.
class ConsentStatus : public AdMobTest, public ::testing::WithParamInterface<ConsentCase> {};

TEST_P(ConsentStatus, FollowsTheRegionUnlessADebugGeographyAppliesToThisTestDevice) {
    const ConsentCase& c = GetParam();
    settings().consentRequired = c.required;
    AdMobConsent::RequestParameters p;
    p.debugGeography = c.geography;
    // Listing kTestDeviceId is what makes the debug geography count on this device.
    p.testDeviceHashedIds = {c.testDevice ? AdMobConsent::kTestDeviceId : ""};
    // The outer optional tells whether the callback ran and the inner one whether it carried an
    // error. Success is therefore a set outer value with an empty inner one.
    std::optional<std::optional<AdError>> done;
    run.rt().service<AdMobConsent>().update(p, [&](std::optional<AdError> e) { done = e; });
    run.seconds(0.5);
    ASSERT_TRUE(done);
    EXPECT_FALSE(*done);
    EXPECT_EQ(run.rt().service<AdMobConsent>().status(), c.status);
}

using S = AdMobConsent::Status;
using G = AdMobConsent::DebugGeography;
// Without a listed test device the configuration decides, so the EEA request in the third row
// changes nothing. On the test device the geography wins both ways: EEA requires consent although
// the configuration does not, and NotEEA lifts it although it does. The names become part of the
// test names, so they must be unique and free of blanks.
INSTANTIATE_TEST_SUITE_P(Regions, ConsentStatus,
                         ::testing::Values(ConsentCase{"NotRequired", false, G::Disabled, false, S::NotRequired},
                                           ConsentCase{"Required", true, G::Disabled, false, S::Required},
                                           ConsentCase{"EeaDebugOnAnotherDevice", false, G::EEA, false, S::NotRequired},
                                           ConsentCase{"EeaDebugOnThisDevice", false, G::EEA, true, S::Required},
                                           ConsentCase{"NotEeaDebugOnThisDevice", true, G::NotEEA, true, S::NotRequired}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdMobTest, AConsentUpdateReportsTheConfiguredErrorAndFailsOffline) {
    settings().consentErrorCode = 7;
    std::optional<AdError> error;
    run.rt().service<AdMobConsent>().update({}, [&](std::optional<AdError> e) { error = e; });
    run.seconds(0.5);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->code, 7);

    // A code of 0 switches the configured error off, so the next failure can come only from being
    // offline.
    settings().consentErrorCode = 0;
    run.rt().service<NetworkReachability>().setOnline(false);
    // Clears the first error, which would otherwise satisfy the last check by itself.
    error.reset();
    run.rt().service<AdMobConsent>().update({}, [&](std::optional<AdError> e) { error = e; });
    run.seconds(0.5);
    EXPECT_TRUE(error);
}

TEST_F(AdMobTest, ShowingTheConsentFormObtainsConsentOnceThePlayerAnswers) {
    settings().consentRequired = true;
    AdMobConsent& consent = run.rt().service<AdMobConsent>();
    // The update has to come first, as it is what moves the status to Required.
    consent.update({}, [](std::optional<AdError>) {});
    run.seconds(0.5);
    ASSERT_EQ(consent.status(), S::Required);
    std::shared_ptr<AdMobConsentForm> form;
    consent.loadForm([&](std::shared_ptr<AdMobConsentForm> f, std::optional<AdError>) { form = std::move(f); });
    run.seconds(0.5);
    ASSERT_TRUE(form);
    bool dismissed = false;
    // Set to true only if the form closes without an error.
    form->show([&](std::optional<AdError> e) { dismissed = !e; });
    // Opening the form changes nothing yet. The status moves to Obtained once the form has been
    // answered, within 1.1 seconds.
    EXPECT_EQ(consent.status(), S::Required);
    run.seconds(1.1);
    EXPECT_TRUE(dismissed);
    EXPECT_EQ(consent.status(), S::Obtained);
    // A later update keeps the answer.
    consent.update({}, [](std::optional<AdError>) {});
    run.seconds(0.5);
    EXPECT_EQ(consent.status(), S::Obtained);
}

}  // namespace

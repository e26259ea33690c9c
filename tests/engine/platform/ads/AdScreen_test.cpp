/*
 * Checks what AdScreen reports about ads on display: rectangles for banner views, and the
 * countdown and reward state of full-screen ads. Each test starts a runtime, creates ads through
 * the AdMob, MAX or simulation interfaces, runs simulated seconds so that loading or the countdown
 * advances, and then queries AdScreen. The banner queries take the screen size as an argument, so
 * the same views can be laid out at different resolutions.
 */
#include "engine/platform/ads/AdScreen.h"

#include <gtest/gtest.h>

#include "engine/platform/ads/AdMobBannerView.h"
#include "engine/platform/ads/AdSimulation.h"
#include "engine/platform/ads/MaxSdk.h"
#include "support/TestRuntime.h"

using namespace engine;

namespace {

struct PlaceCase {
    AdPosition position;
    glm::vec2 min;  // on a 1920×1080 screen, where the UI and a point are 1.5 times their 1280×720 size
};

class BannerPlacement : public ::testing::TestWithParam<PlaceCase> {};

// The banner is 320×50 at native size, so 480×75 here. With y growing upwards, the top row starts
// at 1080 − 75 = 1005, the centre at half of that, 502.5, and the middle column at (1920 − 480) /
// 2 = 720.
TEST_P(BannerPlacement, PutsAShownBannerAtItsSpotOfTheScreen) {
    testsupport::TestRuntime run;
    AdMobBannerView view("unit", AdMobAdSize::banner(), GetParam().position);
    view.loadAd();
    // Loading is not immediate; the banner is listed once this half second has let it finish.
    run.seconds(0.5);
    const auto banners = AdScreen::banners({1920.0f, 1080.0f});
    ASSERT_EQ(banners.size(), 1u);
    EXPECT_FLOAT_EQ(banners[0].rect.size.x, 480.0f);
    EXPECT_FLOAT_EQ(banners[0].rect.size.y, 75.0f);
    EXPECT_FLOAT_EQ(banners[0].rect.min.x, GetParam().min.x);
    EXPECT_FLOAT_EQ(banners[0].rect.min.y, GetParam().min.y);
    EXPECT_EQ(banners[0].network, "AdMob");
    EXPECT_EQ(banners[0].format, "banner");
}

INSTANTIATE_TEST_SUITE_P(Spots, BannerPlacement,
                         ::testing::Values(PlaceCase{AdPosition::TopLeft, {0.0f, 1005.0f}},
                                           PlaceCase{AdPosition::TopCenter, {720.0f, 1005.0f}},
                                           PlaceCase{AdPosition::TopRight, {1440.0f, 1005.0f}},
                                           PlaceCase{AdPosition::Center, {720.0f, 502.5f}},
                                           PlaceCase{AdPosition::BottomLeft, {0.0f, 0.0f}},
                                           PlaceCase{AdPosition::BottomRight, {1440.0f, 0.0f}}));

// At 1280×720 every view has its native size in pixels.
TEST(AdScreen, ShowsOnlyLoadedVisibleViewsAndFullWidthBannersSpanTheScreen) {
    testsupport::TestRuntime run;
    AdMobBannerView wide("wide", AdMobAdSize::fullWidthBanner(), AdPosition::TopCenter);
    wide.loadAd();
    MaxSdk& max = run.rt().service<MaxSdk>();
    max.createView(AdFormat::MRec, "mrec", AdPosition::BottomRight);
    run.seconds(0.5);
    // The MAX view exists by now but has not been shown, so only the AdMob banner counts.
    ASSERT_EQ(AdScreen::banners({1280.0f, 720.0f}).size(), 1u);
    max.showView(AdFormat::MRec, "mrec");
    const auto shown = AdScreen::banners({1280.0f, 720.0f});
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].rect.size, glm::vec2(1280.0f, 50.0f));
    EXPECT_EQ(shown[0].rect.min, glm::vec2(0.0f, 670.0f));
    EXPECT_EQ(shown[1].network, "MAX");
    EXPECT_EQ(shown[1].rect.size, glm::vec2(300.0f, 250.0f));
    // The right edge gives 1280 − 300 = 980, and the bottom edge is y = 0.
    EXPECT_EQ(shown[1].rect.min, glm::vec2(980.0f, 0.0f));
}

TEST(AdScreen, AFullScreenAdCountsDownAndTheWindowCanCloseIt) {
    testsupport::TestRuntime run;
    AdSimulation& sim = run.rt().service<AdSimulation>();
    // Without this the ad could end by itself, and the later checks need it still open at zero
    // seconds.
    AdScreen::setAutoClose(false);
    AdCreative c;
    c.network = AdNetwork::AdMob;
    c.format = AdFormat::Rewarded;
    c.adUnit = "ca-app-pub-3940256099942544/5224354917";
    c.testAd = true;
    bool closed = false;
    AdSimulation::Presentation p;
    p.closed = [&] { closed = true; };
    sim.present(c, "", p);
    run.seconds(0.4);
    auto ads = AdScreen::fullScreenAds();
    ASSERT_EQ(ads.size(), 1u);
    EXPECT_EQ(ads[0].network, "AdMob");
    EXPECT_EQ(ads[0].format, "rewarded");
    EXPECT_TRUE(ads[0].testAd);
    // The ad runs for one second here, so 0.4 seconds leave about 0.6; the tolerance absorbs the
    // frame steps.
    EXPECT_NEAR(ads[0].secondsLeft, 0.6, 0.02);
    EXPECT_FALSE(ads[0].rewardEarned);
    run.seconds(1.0);
    ads = AdScreen::fullScreenAds();
    ASSERT_EQ(ads.size(), 1u);
    // The countdown stops at zero instead of going negative, and reaching it is what earns the
    // reward.
    EXPECT_EQ(ads[0].secondsLeft, 0.0);
    EXPECT_TRUE(ads[0].rewardEarned);
    AdScreen::close(ads[0].id);
    // No frame runs between close and this check, so the callback has to fire inside the call.
    EXPECT_TRUE(closed);
    EXPECT_TRUE(AdScreen::fullScreenAds().empty());
}

}  // namespace

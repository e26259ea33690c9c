/*
 * Checks which banner views are on screen after the manager is asked for its top layout or its
 * medium rect layout. A loaded MAX banner takes the place of the AdMob ones, so several tests take
 * away MAX fill before the manager starts to reach the AdMob path. Loads take simulated time,
 * which is why a request is often followed by half a second before the views are read.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/platform/ads/AdMobBannerView.h"
#include "game/services/AdsFixture.h"
#include "game/services/AdsManager.h"

using engine::AdFormat;
using engine::AdNetwork;
using game::AdsManager;

namespace {

class AdsManagerBanners : public adstest::AdsFixture {
protected:
    // A view that does not exist yet counts as not visible, so this can be asked before any layout
    // has created one. Shown but still loading is not visible either.
    static bool visible(const engine::AdMobBannerView* v) { return v && v->visible() && v->loaded(); }
    bool maxBannerVisible() { return max().viewVisible(AdFormat::Banner, "max-banner"); }
    bool maxMRecVisible() { return max().viewVisible(AdFormat::MRec, "max-mrec"); }
    // Has to come before makeManager(), since a MAX banner that has already loaded would serve the
    // layouts.
    void noMaxBanners() {
        network(AdNetwork::Max).format(AdFormat::Banner).fill = false;
        network(AdNetwork::Max).format(AdFormat::MRec).fill = false;
    }
};

TEST_F(AdsManagerBanners, TheFirstTopLayoutWithAdMobOnlyCreatesBothBannersAndBanner1HidesOnceLoaded) {
    noMaxBanners();
    AdsManager* ads = makeManager();
    seconds(1.0);
    ads->ShowTopBannerWithMediation();
    EXPECT_TRUE(ads->banner1Created());
    EXPECT_TRUE(ads->banner2Created());
    seconds(0.5);
    EXPECT_FALSE(visible(ads->bannerView1()));
    EXPECT_TRUE(visible(ads->bannerView2()));
    // Both views are loaded by now, so the same call shows the pair at once, with no time passing
    // in between.
    ads->ShowTopBannerWithMediation();
    EXPECT_TRUE(visible(ads->bannerView1()));
    EXPECT_TRUE(visible(ads->bannerView2()));
    EXPECT_FALSE(ads->showingMediumRectNow());
}

TEST_F(AdsManagerBanners, TheMediumRectLayoutKeepsBanner2AndCreatesTheMediumRectThenShowsItAgainLater) {
    noMaxBanners();
    AdsManager* ads = makeManager();
    seconds(1.0);
    ads->ShowTopBannerWithMediation();
    seconds(0.5);
    // The first call leaves banner 1 hidden once it loads. The second brings it up, so that its
    // disappearance below means something.
    ads->ShowTopBannerWithMediation();
    ASSERT_TRUE(visible(ads->bannerView1()));
    ads->ShowMediumRect();
    EXPECT_FALSE(visible(ads->bannerView1()));
    EXPECT_TRUE(visible(ads->bannerView2()));
    // The medium rect is not made inside the call but within the next half second.
    EXPECT_FALSE(ads->mediumRectCreated());
    seconds(0.5);
    EXPECT_TRUE(ads->mediumRectCreated());
    EXPECT_TRUE(visible(ads->mediumRectView()));
    ads->HideMediumRect();
    EXPECT_FALSE(visible(ads->mediumRectView()));
    // The view exists and is loaded this time, so it is visible straight away.
    ads->ShowMediumRect();
    EXPECT_TRUE(visible(ads->mediumRectView()));
    EXPECT_TRUE(ads->showingMediumRectNow());
}

TEST_F(AdsManagerBanners, TheTopLayoutAfterTheMediumRectLayoutHidesBothMediumRects) {
    // Only the MAX banner is taken away. The MAX medium rect still fills, which puts one from each
    // network on screen for the top layout to hide.
    network(AdNetwork::Max).format(AdFormat::Banner).fill = false;
    AdsManager* ads = makeManager();
    seconds(1.0);
    ads->ShowMediumRect();
    seconds(0.5);
    ASSERT_TRUE(visible(ads->mediumRectView()));
    ASSERT_TRUE(maxMRecVisible());
    ads->ShowTopBannerWithMediation();
    EXPECT_FALSE(visible(ads->mediumRectView()));
    EXPECT_FALSE(maxMRecVisible());
    EXPECT_TRUE(ads->hideMediumRectAtAllCost());
}

TEST_F(AdsManagerBanners, ALoadedMaxBannerServesBothLayoutsAndEveryMaxLoadHidesTheAdMobBanners) {
    network(AdNetwork::Max).bannerRefreshSeconds = 5.0;
    AdsManager* ads = makeManager();
    seconds(1.0);
    ASSERT_TRUE(ads->maxBannerLoaded());
    for (bool mediumRect : {false, true}) {
        if (mediumRect) {
            ads->ShowMediumRect();
        } else {
            ads->ShowTopBannerWithMediation();
        }
        EXPECT_TRUE(maxBannerVisible()) << mediumRect;
        EXPECT_FALSE(visible(ads->bannerView1())) << mediumRect;
        EXPECT_FALSE(visible(ads->bannerView2())) << mediumRect;
    }
    // With the MAX switch off the layout uses the first network, until MAX loads again.
    ads->MAXBannerADSwitch = false;
    ads->ShowTopBannerWithMediation();
    seconds(0.5);
    EXPECT_FALSE(maxBannerVisible());
    EXPECT_TRUE(visible(ads->bannerView2()));
    // A full refresh interval passes, so a MAX load arrives and hides banner 2 although the MAX
    // switch is still off.
    seconds(5.0);
    EXPECT_FALSE(visible(ads->bannerView2()));
}

TEST_F(AdsManagerBanners, AFailedMaxBannerLoadHandsTheLayoutsToTheFirstNetwork) {
    network(AdNetwork::Max).bannerRefreshSeconds = 5.0;
    AdsManager* ads = makeManager();
    seconds(1.0);
    ASSERT_TRUE(ads->maxBannerLoaded());
    // The first load has succeeded, so it is the refresh five seconds later that fails and clears
    // the loaded state.
    network(AdNetwork::Max).format(AdFormat::Banner).fill = false;
    seconds(5.0);
    EXPECT_FALSE(ads->maxBannerLoaded());
    ads->ShowTopBannerWithMediation();
    seconds(0.5);
    EXPECT_TRUE(visible(ads->bannerView2()));
}

struct AppOpenCase {
    const char* name;
    bool mediumRect;  // the layout on screen when the app-open ad comes
};

class BannersAroundAppOpen : public AdsManagerBanners, public ::testing::WithParamInterface<AppOpenCase> {};

TEST_P(BannersAroundAppOpen, ComeBackInTheLayoutTheyHadBefore) {
    noMaxBanners();
    AdsManager* ads = makeManager();
    // Long enough for the app-open hold from start-up to end, which the zero count asserted below
    // confirms. With a hold in place the resume would show no ad.
    seconds(6.0);
    if (GetParam().mediumRect) {
        ads->ShowMediumRect();
    } else {
        ads->ShowTopBannerWithMediation();
    }
    seconds(0.5);
    ASSERT_GT(sim().bannersOnScreen(), 0);
    ASSERT_EQ(ads->appOpenCalls(), 0);
    // Leaving and returning to the app brings up the app-open ad. No time passes in between, so
    // the banners are checked while the ad is still open.
    run.rt().setPaused(true);
    run.rt().setPaused(false);
    ASSERT_EQ(shown(AdFormat::AppOpen, AdNetwork::AdMob), 1);
    EXPECT_EQ(sim().bannersOnScreen(), 0);
    // Gives the ad time to close and the layout time to return.
    seconds(1.5);
    EXPECT_EQ(ads->showingMediumRectNow(), GetParam().mediumRect);
    EXPECT_EQ(visible(ads->mediumRectView()), GetParam().mediumRect);
    EXPECT_TRUE(visible(ads->bannerView2()));
}

INSTANTIATE_TEST_SUITE_P(Layouts, BannersAroundAppOpen,
                         ::testing::Values(AppOpenCase{"TopBanners", false}, AppOpenCase{"MediumRect", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdsManagerBanners, TheLayoutsShowNothingBeforeTheRemoteSwitchesArrive) {
    AdsManager* ads = makeManager({}, false);
    seconds(1.0);
    ads->ShowTopBannerWithMediation();
    ads->ShowMediumRect();
    seconds(1.0);
    EXPECT_EQ(sim().bannersOnScreen(), 0);
    // The flag follows the layout last asked for, even with nothing on screen.
    EXPECT_TRUE(ads->showingMediumRectNow());
}

}  // namespace

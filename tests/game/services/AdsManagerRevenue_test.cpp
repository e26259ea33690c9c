/*
 * Follows a paid ad impression through AdsManager to its two destinations: events in AnalyticsLog
 * and impression records in AttributionSdk. A test either calls the revenue callback directly or
 * shows an ad and lets simulated time run, then reads both services back from the runtime. One
 * parameterised suite varies the paying network's name, another the MAX ad format; single tests
 * cover the app open ad, the banner reporting switch and the AdMob interstitial.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/platform/AnalyticsLog.h"
#include "engine/platform/attribution/AttributionSdk.h"
#include "game/services/AdsFixture.h"
#include "game/services/AdsManager.h"

using engine::AdFormat;
using engine::AdNetwork;
using game::AdsManager;

namespace {

class AdsManagerRevenue : public adstest::AdsFixture {
protected:
    engine::AnalyticsLog& analytics() { return run.rt().service<engine::AnalyticsLog>(); }
    // Copies the matching impressions in the order the SDK lists them. No match gives an empty
    // vector, which the banner test relies on to show that nothing was recorded.
    std::vector<engine::AdImpressionRecord> records(const std::string& mediation) {
        std::vector<engine::AdImpressionRecord> out;
        for (const auto& r : run.rt().service<engine::AttributionSdk>().impressions()) {
            if (r.mediationPlatform == mediation) out.push_back(r);
        }
        return out;
    }
};

struct NameCase {
    const char* network;
    // False means that neither of the two analytics events may appear for this name.
    bool logged;
};

class FirebaseImpression : public AdsManagerRevenue, public ::testing::WithParamInterface<NameCase> {};

// The callback is called by hand without showing an ad, so the network name is the one thing that
// differs between cases.
TEST_P(FirebaseImpression, IsLoggedUnlessTheFirstNetworkPaidUnderOneOfItsNames) {
    AdsManager* ads = makeManager();
    engine::MaxAdInfo info;
    info.networkName = GetParam().network;
    info.adFormat = "INTER";
    info.revenue = 0.012;
    ads->OnAdRevenuePaidEvent("max-inter", info);
    // The two events go together: one paid callback logs one of each, or none at all.
    EXPECT_EQ(analytics().count("impressionCall"), GetParam().logged ? 1 : 0);
    EXPECT_EQ(analytics().count("ad_impression"), GetParam().logged ? 1 : 0);
    // A refused name logs neither event, so there is no impression event whose parameters could be
    // compared.
    if (!GetParam().logged) return;
    // Only the latest event has its parameters compared; the other one of the pair is merely
    // counted.
    const engine::AnalyticsLog::Event& e = analytics().recent().back();
    using V = engine::AnalyticsLog::Value;
    // ad_source carries the network name unchanged, including trailing spaces, while ad_platform
    // is "AppLovin" whatever network paid. The value stays in dollars (0.012), unlike the
    // attribution records, which hold it per thousand impressions.
    const engine::AnalyticsLog::Params expected{{"ad_platform", V{std::string("AppLovin")}},
                                                {"ad_source", V{std::string(GetParam().network)}},
                                                {"ad_unit_name", V{std::string("max-inter")}},
                                                {"ad_format", V{std::string("INTER")}},
                                                {"value", V{0.012}},
                                                {"currency", V{std::string("USD")}}};
    EXPECT_EQ(e.params, expected);
}

// The names are matched exactly, without trimming or folding case: "Google AdMob" with one
// trailing space is refused, but with two it is logged, and so is lower-case "admob".
INSTANTIATE_TEST_SUITE_P(Networks, FirebaseImpression,
                         ::testing::Values(NameCase{"Google AdMob", false}, NameCase{"Google AdMob ", false},
                                           NameCase{"AdMob", false}, NameCase{"AppLovin", true},
                                           NameCase{"admob", true}, NameCase{"Google AdMob  ", true},
                                           NameCase{"Bidder Network", true}));

struct MaxRecordCase {
    const char* name;
    std::function<void(AdsManager&, adstest::AdsFixture&)> show;
    int adType;
    const char* unit;
    // Pointer to the manager's counter for this format, so one test body can check a different
    // field in each row.
    int32_t AdsManager::*counter;
    AdFormat format;
};

class MaxAttribution : public AdsManagerRevenue, public ::testing::WithParamInterface<MaxRecordCase> {};

TEST_P(MaxAttribution, RecordsEachPaidImpressionWithItsFormatsAdTypeAndCountsIt) {
    const MaxRecordCase& c = GetParam();
    network(AdNetwork::Max).networkName = "Bidder Network";
    // Without this switch the Banner row would find no record, as the ShowBannerDataSolar test
    // below shows.
    AdsManager* ads = makeManager([](AdsManager& a) { a.ShowBannerDataSolar = true; });
    seconds(6.0);
    c.show(*ads, *this);
    seconds(0.2);
    const auto max = records("MAX");
    // Asserted rather than expected, because the lines below index the first record.
    ASSERT_EQ(max.size(), 1u);
    EXPECT_EQ(max[0].adNetworkPlatform, "Bidder Network");
    EXPECT_EQ(max[0].adAppId, "");
    EXPECT_EQ(max[0].adUnitId, c.unit);
    EXPECT_EQ(max[0].adType, c.adType);
    EXPECT_EQ(max[0].currency, "USD");
    EXPECT_TRUE(max[0].rendered);
    // The record holds revenue per thousand impressions: an ad paying 0.012 dollars would be
    // recorded as 12.0.
    EXPECT_DOUBLE_EQ(max[0].ecpm, network(AdNetwork::Max).format(c.format).revenueUsd * 1000.0);
    EXPECT_EQ((*ads).*c.counter, 1);
}

// Each row ties a show call to the ad type number, unit id and counter it must produce. The row
// name becomes the test name, so it has to be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Formats, MaxAttribution,
    ::testing::Values(
        MaxRecordCase{"Interstitial", [](AdsManager& a, adstest::AdsFixture&) { a.ShowInterstitialWithMediation(); }, 3,
                      "max-inter", &AdsManager::InterstitialImpCount, AdFormat::Interstitial},
        MaxRecordCase{"Rewarded", [](AdsManager& a, adstest::AdsFixture&) { a.ShowRewardedWithMediation([] {}); }, 1,
                      "max-rewarded", &AdsManager::RewardedImpCount, AdFormat::Rewarded},
        MaxRecordCase{"Banner", [](AdsManager& a, adstest::AdsFixture&) { a.ShowTopBannerWithMediation(); }, 5,
                      "max-banner", &AdsManager::BannerImpCount, AdFormat::Banner},
        MaxRecordCase{"MediumRect",
                      [](AdsManager& a, adstest::AdsFixture&) {
                          // With the AdMob rectangle switched off, the expected unit is MAX's own.
                          // Both banner switches are off too, since the test demands exactly one
                          // MAX record and a banner impression beside the rectangle's would break
                          // that.
                          a.AdMobMRECADSwitch = false;
                          a.MAXBannerADSwitch = false;
                          a.AdMobBannerADSwitch = false;
                          a.ShowMediumRect();
                      },
                      10, "max-mrec", &AdsManager::MRECImpCount, AdFormat::MRec}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdsManagerRevenue, TheMaxAppOpenAdIsRecordedAsAdType0) {
    AdsManager* ads = makeManager();
    // The AdMob app open ad is switched off before the start-up call, and the MAX one is then
    // shown explicitly after seven seconds.
    ads->ADMobAppOpenADSwitch = false;
    ads->ShowAdMobAppOpenAtStart();
    seconds(7.0);
    ads->ShowMaxAppOpen();
    seconds(0.2);
    const auto max = records("MAX");
    ASSERT_EQ(max.size(), 1u);
    EXPECT_EQ(max[0].adType, 0);
    EXPECT_EQ(ads->AppOpenImpCount, 1);
}

// The switch holds back both the attribution record and the banner counter, but not analytics:
// ad_impression is still logged once.
TEST_F(AdsManagerRevenue, BannerRevenueReachesAttributionOnlyWithShowBannerDataSolar) {
    AdsManager* ads = makeManager([](AdsManager& a) { a.ShowBannerDataSolar = false; });
    seconds(1.0);
    ads->ShowTopBannerWithMediation();
    seconds(0.2);
    EXPECT_TRUE(records("MAX").empty());
    EXPECT_EQ(ads->BannerImpCount, 0);
    EXPECT_EQ(analytics().count("ad_impression"), 1);
}

// Each pass builds its own runtime, so records and counters from the first cannot leak into the
// second. The passes differ only in FetchFallBackInterstitialAdData, which decides whether the
// impression is recorded and counted.
TEST_F(AdsManagerRevenue, AFirstNetworkInterstitialIsRecordedInMicrosOverAThousandAndCountedAsABanner) {
    for (bool reported : {true, false}) {
        testsupport::TestRuntime fresh;
        engine::AdNetworkConfig& cfg = fresh.rt().service<engine::AdSimulation>().config();
        // MAX has no interstitial to offer, so the show call falls back to AdMob.
        cfg.network(AdNetwork::Max).format(AdFormat::Interstitial).fill = false;
        cfg.network(AdNetwork::AdMob).format(AdFormat::Interstitial).revenueUsd = 0.0125;
        engine::GameObject* o = engine::GameObject::create("Ads");
        // The object stays inactive while the fields are filled in, so the component starts up
        // with these values and not its defaults.
        o->setActive(false);
        auto* ads = o->addComponent<AdsManager>();
        ads->admobInterstitialAdUnitId = "admob-inter-1";
        // Test mode would replace the unit id set above, and the record is later expected to carry
        // that id.
        ads->TestAd = false;
        ads->FetchFallBackInterstitialAdData = reported;
        o->setActive(true);
        switchOn(*ads);
        fresh.seconds(1.0);
        ads->ShowInterstitialWithMediation();
        fresh.seconds(0.2);
        std::vector<engine::AdImpressionRecord> google;
        for (const auto& r : fresh.rt().service<engine::AttributionSdk>().impressions()) {
            if (r.mediationPlatform == "Google") google.push_back(r);
        }
        ASSERT_EQ(google.size(), reported ? 1u : 0u);
        EXPECT_EQ(ads->BannerImpCount, reported ? 1 : 0);
        if (!reported) continue;
        EXPECT_EQ(google[0].adNetworkPlatform, "AdMob");
        EXPECT_EQ(google[0].adUnitId, "admob-inter-1");
        // The same number that the Banner row of the MAX table expects.
        EXPECT_EQ(google[0].adType, 5);
        // 0.0125 dollars is 12500 micros, and 12500 / 1000 gives 12.5.
        EXPECT_DOUBLE_EQ(google[0].ecpm, 12.5);
    }
}

}  // namespace

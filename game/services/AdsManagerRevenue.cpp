/*
 * Reports ad impressions and their revenue, and publishes the manager's state by name. Each
 * per-format Track method raises its impression counter, logs it, and passes the MAX record to
 * trackMaxRevenue with a format code; that helper turns the revenue into an eCPM and sends it to
 * the attribution SDK. AdMob's own paid events take a separate path, because their value arrives
 * in micros. OnAdRevenuePaidEvent feeds analytics instead and touches neither the counters nor the
 * attribution SDK. The counters are also exposed through reflect, together with settings, private
 * state and callable operations.
 */
#include "engine/platform/attribution/AttributionSdk.h"
#include "engine/ui/Text.h"
#include "game/services/AdsManager.h"
#include "game/services/Analytics.h"
#include "game/services/EditorLogger.h"

namespace game {

namespace {

// Impressions the first network paid for already reach analytics through its own
// integration; the MAX record would count them twice.
bool paidByAdMob(const std::string& network) {
    // The comparison is exact, including case and spaces, so the spelling with a trailing space
    // needs its own entry. A network name that matches none of the three is treated as another
    // network and gets logged by OnAdRevenuePaidEvent.
    return network == "Google AdMob" || network == "Google AdMob " || network == "AdMob";
}

// Takes the counter by reference and raises it before logging, so the printed number includes the
// current impression: a counter at 4 becomes 5 and the line ends in 5. Nothing in these methods
// resets a counter.
void countImpression(int32_t& counter, const char* line) {
    ++counter;
    EditorLogger::Log(std::string(line) + " " + std::to_string(counter));
}

}  // namespace

// Reached from the paid handler that RequestAdMobInterstitial attaches, and only for interstitials
// whose revenue flag was set when the ad loaded. The unit is the one captured at request time, not
// one read from the paid value.
void AdsManager::TrackAdMobAdRevenue(const std::string& adUnit, const engine::AdValue& value) {
    countImpression(BannerImpCount, "Banner ad record an impression");
    engine::AdImpressionRecord r;
    r.adNetworkPlatform = "AdMob";
    r.mediationPlatform = "Google";
    r.adUnitId = adUnit;
    r.adType = 5;
    // Micros are millionths of a currency unit and eCPM is the price of a thousand impressions, so
    // dividing by 1,000,000 and multiplying by 1000 comes down to one division by 1000. An
    // impression worth 2500 micros, or 0.0025, gives 2.5. The cast comes first because integer
    // division would drop the fraction.
    r.ecpm = static_cast<double>(value.valueMicros) / 1000.0;
    engine::AttributionSdk::current().trackAdImpression(r);
}

// Sends two analytics events for one paid impression, or none when AdMob filled it. The check has
// to stay ahead of both calls, since a return between them would still count the impression in the
// first event.
void AdsManager::OnAdRevenuePaidEvent(const std::string& adUnit, const engine::MaxAdInfo& info) {
    if (paidByAdMob(info.networkName)) return;
    Analytics::LogEvent("impressionCall");
    // The value is the revenue of this single impression, not an eCPM: revenue of 0.0025 is logged
    // as 0.0025 here, while trackMaxRevenue reports the same impression as 2.5. The currency is
    // fixed, so the amount is passed on without any conversion.
    Analytics::LogEvent("ad_impression", {{"ad_platform", std::string("AppLovin")},
                                          {"ad_source", info.networkName},
                                          {"ad_unit_name", adUnit},
                                          {"ad_format", info.adFormat},
                                          {"value", info.revenue},
                                          {"currency", std::string("USD")}});
}

// Shared last step of the MAX Track methods. The network that filled the impression and the ad
// unit both come from the info record, and the caller supplies only the format code. There is no
// network filter here, so impressions filled by AdMob are sent to attribution even though
// OnAdRevenuePaidEvent leaves them out of analytics.
void AdsManager::trackMaxRevenue(const engine::MaxAdInfo& info, int adType) {
    engine::AdImpressionRecord r;
    r.adNetworkPlatform = info.networkName;
    r.mediationPlatform = "MAX";
    r.adUnitId = info.adUnitIdentifier;
    r.adType = adType;
    // MAX gives revenue per impression in whole currency units, so one multiplication yields the
    // price per thousand: 0.004 becomes 4.0. AdMob's micros need a division instead, so the two
    // formulas must not be swapped.
    r.ecpm = info.revenue * 1000.0;
    engine::AttributionSdk::current().trackAdImpression(r);
}

// The ad unit argument stays unnamed in this and the other MAX Track methods because
// trackMaxRevenue reads the unit from the info record. The parameter keeps their signatures the
// same as that of OnAdRevenuePaidEvent.
void AdsManager::TrackBannerRevenue(const std::string&, const engine::MaxAdInfo& info) {
    countImpression(BannerImpCount, "Banner ad record an impression");
    trackMaxRevenue(info, 5);
}

// Counts in RewardedImpCount and sends format code 1. The counter and the code are chosen
// separately, so a new format needs both of its own or its impressions get mixed with another's.
void AdsManager::TrackRewardedRevenue(const std::string&, const engine::MaxAdInfo& info) {
    countImpression(RewardedImpCount, "Rewarded ad record an impression");
    trackMaxRevenue(info, 1);
}

// Code 0 is a real value here, the one for app open ads, so it can't double as a marker for an
// unset type.
void AdsManager::TrackAppOpenRevenue(const std::string&, const engine::MaxAdInfo& info) {
    countImpression(AppOpenImpCount, "AppOpen ad record an impression");
    trackMaxRevenue(info, 0);
}

// Handles interstitials served through MAX, which are counted in InterstitialImpCount and sent
// with code 3. Interstitials loaded directly from AdMob don't pass through here.
void AdsManager::TrackInterstitialRevenue(const std::string&, const engine::MaxAdInfo& info) {
    countImpression(InterstitialImpCount, "Interstitial ad record an impression");
    trackMaxRevenue(info, 3);
}

// Medium rectangles have their own counter and code 10, which keeps them apart from the ordinary
// banners that use 5.
void AdsManager::TrackMRecRevenue(const std::string&, const engine::MaxAdInfo& info) {
    countImpression(MRECImpCount, "Medium Rectangle ad record an impression");
    trackMaxRevenue(info, 10);
}

// Binds text names to members for code that reaches the manager by name. The text is independent
// of the C++ identifier: renaming a member leaves its key unchanged, while editing the text breaks
// whoever looks the old name up. Some pairs differ already, such as "retryAttempt", which reads
// interstitialRetryAttempt, and "lastAdCallTime", which reads lastInterstitialCallTime.
void AdsManager::reflect(engine::TypeBuilder<AdsManager>& b) {
    // One chained statement, so a new entry goes before the final semicolon. Settings and
    // impression counters are registered with field, internal progress such as retry counts and
    // shown-state flags with readOnly, and callable methods with op. State that outside code must
    // not change belongs in the readOnly group.
    b.field("adSwitchFirebase", &AdsManager::adSwitchFirebase)
        .field("AdMobBannerADSwitch", &AdsManager::AdMobBannerADSwitch)
        .field("AdMobMRECADSwitch", &AdsManager::AdMobMRECADSwitch)
        .field("AdMobInterstitialADSwitch", &AdsManager::AdMobInterstitialADSwitch)
        .field("ADMobAppOpenADSwitch", &AdsManager::ADMobAppOpenADSwitch)
        .field("MAXBannerADSwitch", &AdsManager::MAXBannerADSwitch)
        .field("MAXMRECADSwitch", &AdsManager::MAXMRECADSwitch)
        .field("MAXInterstitialADSwitch", &AdsManager::MAXInterstitialADSwitch)
        .field("MAXAppOpenADSwitch", &AdsManager::MAXAppOpenADSwitch)
        .field("CutSceneBool", &AdsManager::CutSceneBool)
        .field("ChangeflowBool", &AdsManager::ChangeflowBool)
        .field("BeforeGamePlayBool", &AdsManager::BeforeGamePlayBool)
        .field("ResumeAdBool", &AdsManager::ResumeAdBool)
        .field("AdWaitBool", &AdsManager::AdWaitBool)
        .field("AppOpenAfterIntBool", &AdsManager::AppOpenAfterIntBool)
        .field("TimerValue", &AdsManager::TimerValue)
        .field("UseOnlyADMobAppOpen", &AdsManager::UseOnlyADMobAppOpen)
        .field("CanShowInterstitialAfterRewardedFallBack", &AdsManager::CanShowInterstitialAfterRewardedFallBack)
        .field("LoadingAdPanel", &AdsManager::LoadingAdPanel)
        .field("NoInternetPanel", &AdsManager::NoInternetPanel)
        .field("AdStatusText", &AdsManager::AdStatusText)
        .field("IOS_InternetConnection", &AdsManager::IOS_InternetConnection)
        .field("Android_InternetConnection", &AdsManager::Android_InternetConnection)
        .field("ShowBannerDataSolar", &AdsManager::ShowBannerDataSolar)
        .field("TestAd", &AdsManager::TestAd)
        .field("UseADMobBanner1", &AdsManager::UseADMobBanner1)
        .field("admobBannerAdUnitId1", &AdsManager::admobBannerAdUnitId1)
        .field("banner1Type", &AdsManager::banner1Type)
        .field("banner1Position", &AdsManager::banner1Position)
        .field("UseADMobBanner2", &AdsManager::UseADMobBanner2)
        .field("admobBannerAdUnitId2", &AdsManager::admobBannerAdUnitId2)
        .field("banner2Type", &AdsManager::banner2Type)
        .field("banner2Position", &AdsManager::banner2Position)
        .field("admobMediumRectAdUnitId", &AdsManager::admobMediumRectAdUnitId)
        .field("mediumRectPosition", &AdsManager::mediumRectPosition)
        .field("FetchFallBackInterstitialAdData", &AdsManager::FetchFallBackInterstitialAdData)
        .field("admobInterstitialAdUnitId", &AdsManager::admobInterstitialAdUnitId)
        .field("UseInterstitial2", &AdsManager::UseInterstitial2)
        .field("FetchInterstitial2AdData", &AdsManager::FetchInterstitial2AdData)
        .field("admobInterstitialAdUnitId2", &AdsManager::admobInterstitialAdUnitId2)
        .field("UseInterstitial3", &AdsManager::UseInterstitial3)
        .field("FetchInterstitial3AdData", &AdsManager::FetchInterstitial3AdData)
        .field("admobInterstitialAdUnitId3", &AdsManager::admobInterstitialAdUnitId3)
        .field("UsePreLoadRewarded", &AdsManager::UsePreLoadRewarded)
        .field("admobRewardedAdUnitId", &AdsManager::admobRewardedAdUnitId)
        .field("UsePreLoadRewardedInterstitial", &AdsManager::UsePreLoadRewardedInterstitial)
        .field("admobRewardedInterstitialAdUnitId", &AdsManager::admobRewardedInterstitialAdUnitId)
        .field("admobAppOpenAdUnitId", &AdsManager::admobAppOpenAdUnitId)
        .field("adCooldown", &AdsManager::adCooldown)
        .field("TEST_BANNER_ID", &AdsManager::TEST_BANNER_ID)
        .field("TEST_INTERSTITIAL_ID", &AdsManager::TEST_INTERSTITIAL_ID)
        .field("TEST_REWARDED_ID", &AdsManager::TEST_REWARDED_ID)
        .field("TEST_REWARDED_INTERSTITIAL_ID", &AdsManager::TEST_REWARDED_INTERSTITIAL_ID)
        .field("TEST_APP_OPEN_ID", &AdsManager::TEST_APP_OPEN_ID)
        .field("AllowedToShowAppOpenAd", &AdsManager::AllowedToShowAppOpenAd)
        .field("bannerPosition", &AdsManager::bannerPosition)
        .field("MediumRectanglePosition", &AdsManager::MediumRectanglePosition)
        .field("Android_Max_ID", &AdsManager::Android_Max_ID)
        .field("maxID", &AdsManager::maxID)
        .field("BannerImpCount", &AdsManager::BannerImpCount)
        .field("RewardedImpCount", &AdsManager::RewardedImpCount)
        .field("InterstitialImpCount", &AdsManager::InterstitialImpCount)
        .field("MRECImpCount", &AdsManager::MRECImpCount)
        .field("AppOpenImpCount", &AdsManager::AppOpenImpCount)
        // What the manager keeps to itself, readable by scenarios.
        .readOnly("AppOpenCalls", &AdsManager::appOpenCalls)
        .readOnly("retryAttempt", &AdsManager::interstitialRetryAttempt)
        .readOnly("Reward_retryAttempt", &AdsManager::rewardedRetryAttempt)
        .readOnly("AdYetToDisplayed", &AdsManager::adYetToDisplayed)
        .readOnly("showedNoInternetOnInterstitial", &AdsManager::noInternetShownOnInterstitial)
        .readOnly("ShowingMediumRectNow", &AdsManager::showingMediumRectNow)
        .readOnly("MaxBannerADLoaded", &AdsManager::maxBannerLoaded)
        .readOnly("ShowedAppOpenAtStart", &AdsManager::showedAppOpenAtStart)
        .readOnly("lastAdCallTime", &AdsManager::lastInterstitialCallTime)
        .op("InterNet", &AdsManager::InterNet)
        .op("ShowNoInternetPanel", &AdsManager::ShowNoInternetPanel)
        .op("HideNoInternetPanel", &AdsManager::HideNoInternetPanel)
        .op("OpenWiFiSettings", &AdsManager::OpenWiFiSettings)
        .op("RemoveADs", &AdsManager::RemoveADs)
        .op("LoadForm", &AdsManager::LoadForm)
        .op("MaxStart", &AdsManager::MaxStart)
        .op("ShowInterstitialWithLoading", &AdsManager::ShowInterstitialWithLoading)
        .op("ShowAdMobAppOpenAtStart", &AdsManager::ShowAdMobAppOpenAtStart)
        .op("ShowAdmobInterstitialWithLoading", &AdsManager::ShowAdmobInterstitialWithLoading)
        .op("ShowAdmobInterstitial2WithLoading", &AdsManager::ShowAdmobInterstitial2WithLoading)
        .op("ShowAdmobInterstitial3WithLoading", &AdsManager::ShowAdmobInterstitial3WithLoading)
        .op("ShowAdMobRewardedInterstitialWithLoadingExample", &AdsManager::ShowAdMobRewardedInterstitialWithLoadingExample)
        .op("ShowAdMobRewardedWithLoadingExample", &AdsManager::ShowAdMobRewardedWithLoadingExample)
        .op("WatchReward", &AdsManager::WatchReward)
        .op("ShowAdMobAppOpen", &AdsManager::ShowAdMobAppOpen)
        .op("StopShowingAppOpenAtInApp", &AdsManager::StopShowingAppOpenAtInApp)
        .op("ForceStopAppOpen", &AdsManager::ForceStopAppOpen)
        .op("CanShowAppOpenManually", &AdsManager::CanShowAppOpenManually)
        .op("LoadMaxInterstitial", &AdsManager::LoadMaxInterstitial)
        .op("LoadMaxRewardedAd", &AdsManager::LoadMaxRewardedAd)
        .op("LoadMaxAppOpen", &AdsManager::LoadMaxAppOpen)
        .op("LoadingScreenBeforeAd", &AdsManager::LoadingScreenBeforeAd)
        .op("PerformAdCallAfterDelay", &AdsManager::PerformAdCallAfterDelay)
        .op("OnHideLoading", &AdsManager::OnHideLoading)
        .op("ShowInterstitialWithMediation", &AdsManager::ShowInterstitialWithMediation)
        .op("CanShowAppOpenAfterDelay", &AdsManager::CanShowAppOpenAfterDelay)
        .op("AllowedToShowAppOpenAdNow", &AdsManager::AllowedToShowAppOpenAdNow)
        .op("ShowAppOpenWithMediation", &AdsManager::ShowAppOpenWithMediation)
        .op("ShowMaxAppOpen", &AdsManager::ShowMaxAppOpen)
        .op("ShowAdmobAppOpenImplementation", &AdsManager::ShowAdmobAppOpenImplementation)
        .op("ShowTopBannerWithMediation", &AdsManager::ShowTopBannerWithMediation)
        .op("ShowMediumRect", &AdsManager::ShowMediumRect)
        .op("HideAllBanners", &AdsManager::HideAllBanners)
        .op("HideMediumRect", &AdsManager::HideMediumRect)
        .op("ShowAdmobTopBanners", &AdsManager::ShowAdmobTopBanners)
        .op("HideBannersOnAppOpenAd", &AdsManager::HideBannersOnAppOpenAd)
        .op("ShowBannersAfterAppOpenAd", &AdsManager::ShowBannersAfterAppOpenAd)
        .op("ShowAdMobBanner1", &AdsManager::ShowAdMobBanner1)
        .op("HideAdMobBanner1", &AdsManager::HideAdMobBanner1)
        .op("ShowAdMobBanner2", &AdsManager::ShowAdMobBanner2)
        .op("HideAdMobBanner2", &AdsManager::HideAdMobBanner2)
        .op("ShowAdMobMediumRect", &AdsManager::ShowAdMobMediumRect)
        .op("HideADMobMediumRect", &AdsManager::HideADMobMediumRect)
        .op("ShowMaxBanner", &AdsManager::ShowMaxBanner)
        .op("HideMaxBanner", &AdsManager::HideMaxBanner)
        .op("ShowMaxMRECBanner", &AdsManager::ShowMaxMRECBanner)
        .op("HideMaxMRECBanner", &AdsManager::HideMaxMRECBanner)
        .op("InitializeMaxBannerAds", &AdsManager::InitializeMaxBannerAds)
        .op("InitializeMaxMRecAds", &AdsManager::InitializeMaxMRecAds);
}

}  // namespace game

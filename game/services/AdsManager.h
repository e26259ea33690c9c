/*
 * Declares the component that stands between the game and its two ad networks, with the settings,
 * switches and state it needs. A full-screen request notes its kind and reward callback, opens a
 * loading panel, and a timed step later makes the actual ad call from those notes; a last step
 * closes the panel. Network results come back through callbacks and events that update the loaded
 * ads, retry counts and revenue records. Banners take a separate path, with views that are created
 * and then shown or hidden. The read-only getters expose the private state to diagnostics and
 * tests.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"
#include "engine/platform/ads/AdError.h"
#include "engine/platform/ads/AdKinds.h"
#include "engine/platform/ads/AdMobTypes.h"
#include "engine/platform/ads/MaxTypes.h"
#include "game/services/AdUnitId.h"

namespace engine {
// Declarations are enough here because the header only holds these types through pointers and
// references. A source file that calls into one has to include its full header.
class AdMobBannerView;
class AdMobConsentForm;
class AdMobFullScreenAd;
class Text;
}  // namespace engine

namespace game {

// The game's one advertising component. It talks to both ad networks at once and picks,
// per ad kind, the network that serves under the remote switches MyFirebase writes into
// it. One instance lives for the whole process: the first one created survives every
// scene load and a second one that comes with a scene destroys itself.
//
// The work is split by concern over five files: start-up, consent, the internet check,
// resume and remove-ads (AdsManager.cpp); full-screen requests with their loading step,
// mediation, the MAX events and app-open holds (AdsManagerFullScreen.cpp); the loads and
// reloads of the first network's ads (AdsManagerLoads.cpp); the two banner layouts
// (AdsManagerBanners.cpp); the revenue records and the registry (AdsManagerRevenue.cpp).
//
// Callers use ShowInterstitialWithLoading() and ShowRewardedWithLoading(onReward, true);
// both return at once. While one request's loading panel is up a second request is
// ignored (logged), so the time scale saved by the first is the one restored and a
// rewarded request is never carried out as another kind.
class AdsManager : public engine::Component {
public:
    using Callback = std::function<void()>;

    // The EnumNames list at the end of this header gives the same seven in the same order. Add new
    // kinds at the end of both, since one put in the middle would shift the values after it.
    enum class ADType : int32_t {
        Interstitial, Rewarded, RewardedInterstitial, AdmobInterstitial, AdmobInterstitial2, AdmobInterstitial3,
        AdmobRewarded
    };
    enum class BannerType : int32_t { Simple, FullWidth, Native };

    static AdsManager* Instance();

    // Remote switches (written by MyFirebase; all off until the remote configuration is applied).
    bool adSwitchFirebase = false;
    // Each network has four switches: banner, medium rectangle, interstitial and app-open.
    // Rewarded ads have none of their own. They are plain fields written from outside without a
    // notification, so a change is noticed only when the field is next read.
    bool AdMobBannerADSwitch = false;
    bool AdMobMRECADSwitch = false;
    bool AdMobInterstitialADSwitch = false;
    bool ADMobAppOpenADSwitch = false;
    bool MAXBannerADSwitch = false;
    bool MAXMRECADSwitch = false;
    bool MAXInterstitialADSwitch = false;
    bool MAXAppOpenADSwitch = false;
    bool CutSceneBool = false;
    bool ChangeflowBool = false;
    bool BeforeGamePlayBool = false;
    bool ResumeAdBool = false;
    bool AdWaitBool = false;
    bool AppOpenAfterIntBool = false;
    // Held as text, so using it as a number needs a conversion that can fail.
    std::string TimerValue;

    bool UseOnlyADMobAppOpen = false;
    bool CanShowInterstitialAfterRewardedFallBack = false;

    // The component outlives scene loads, so the objects referred to here must live as long as it
    // does or be checked before use.
    engine::ObjRef LoadingAdPanel;
    engine::ObjRef NoInternetPanel;
    engine::Ref<engine::Text> AdStatusText;
    engine::ObjRef IOS_InternetConnection;
    engine::ObjRef Android_InternetConnection;

    bool ShowBannerDataSolar = false;
    // On by default, so it has to be switched off before the game's own ad units below come into
    // use.
    bool TestAd = true;

    // Each of the two banners has its own use flag, unit, type and position, and the defaults put
    // them in opposite top corners. The medium rectangle has only a unit and a position.
    bool UseADMobBanner1 = false;
    std::string admobBannerAdUnitId1;
    BannerType banner1Type = BannerType::Simple;
    engine::AdPosition banner1Position = engine::AdPosition::TopLeft;
    bool UseADMobBanner2 = false;
    std::string admobBannerAdUnitId2;
    BannerType banner2Type = BannerType::Simple;
    engine::AdPosition banner2Position = engine::AdPosition::TopRight;
    std::string admobMediumRectAdUnitId;
    engine::AdPosition mediumRectPosition = engine::AdPosition::BottomLeft;

    // The first interstitial has a fetch flag alone, while the second and third also have a use
    // flag. All of them, and the two for rewarded ads, start off.
    bool FetchFallBackInterstitialAdData = false;
    std::string admobInterstitialAdUnitId;
    bool UseInterstitial2 = false;
    bool FetchInterstitial2AdData = false;
    std::string admobInterstitialAdUnitId2;
    bool UseInterstitial3 = false;
    bool FetchInterstitial3AdData = false;
    std::string admobInterstitialAdUnitId3;
    bool UsePreLoadRewarded = false;
    std::string admobRewardedAdUnitId;
    bool UsePreLoadRewardedInterstitial = false;
    std::string admobRewardedInterstitialAdUnitId;
    std::string admobAppOpenAdUnitId;

    float adCooldown = 5.0f;

    // The first network's public test ad units, used for every request in test mode.
    std::string TEST_BANNER_ID = "ca-app-pub-3940256099942544/6300978111";
    std::string TEST_INTERSTITIAL_ID = "ca-app-pub-3940256099942544/1033173712";
    std::string TEST_REWARDED_ID = "ca-app-pub-3940256099942544/5224354917";
    std::string TEST_REWARDED_INTERSTITIAL_ID = "ca-app-pub-3940256099942544/5354046379";
    std::string TEST_APP_OPEN_ID = "ca-app-pub-3940256099942544/9257395921";

    bool AllowedToShowAppOpenAd = true;

    // A second set of positions, separate from banner1Position, banner2Position and
    // mediumRectPosition, so moving one set leaves the other where it was. By default the two
    // medium rectangles take opposite bottom corners.
    engine::AdPosition bannerPosition = engine::AdPosition::TopCenter;
    engine::AdPosition MediumRectanglePosition = engine::AdPosition::BottomRight;
    AdUnitId Android_Max_ID;
    AdUnitId maxID;

    // The counts start at zero with the component and run on across scene loads, because the
    // component does.
    int32_t BannerImpCount = 0;
    int32_t RewardedImpCount = 0;
    int32_t InterstitialImpCount = 0;
    int32_t MRECImpCount = 0;
    int32_t AppOpenImpCount = 0;

    void awake() override;
    void start() override;
    void onApplicationPause(bool paused) override;
    // A second instance destroys itself while the first is still at work, so the clean-up here may
    // release only what this instance set up.
    void onDestroy() override;

    // Start-up, consent, internet, remove-ads.
    bool HasInternet() const;
    void InterNet();
    void ShowNoInternetPanel();
    void HideNoInternetPanel();
    void OpenWiFiSettings();
    void RemoveADs();
    // Consent is a chain of callbacks: update, load the form, show it. Each result carries an
    // optional error, and one without a value means that the step succeeded.
    void OnConsentInfoUpdated(std::optional<engine::AdError> error);
    void LoadForm();
    void OnLoadConsentForm(std::shared_ptr<engine::AdMobConsentForm> form, std::optional<engine::AdError> error);
    void OnShowForm(std::optional<engine::AdError> error);
    void MaxStart();

    // Full-screen requests.
    void ShowInterstitialWithLoading();
    // The call returns before the ad is shown and the callback runs later, so whatever it captures
    // has to live until then.
    void ShowRewardedWithLoading(Callback onReward, bool CanShowInterstitialOnFallBack);
    void ShowAdMobAppOpenAtStart();
    void ShowAdmobInterstitialWithLoading();
    void ShowAdmobInterstitial2WithLoading();
    void ShowAdmobInterstitial3WithLoading();
    void ShowRewardedADMobWithLoading(Callback onReward);
    void ShowAdRewardedInterstitialWithLoading(Callback onReward);
    void ShowAdMobRewardedInterstitialWithLoadingExample();
    void ShowAdMobRewardedWithLoadingExample();
    void WatchReward();
    void ShowAdMobAppOpen();
    void StopShowingAppOpenAtInApp();
    void ForceStopAppOpen();
    void CanShowAppOpenManually(bool Status);
    void LoadMaxInterstitial();
    void LoadMaxRewardedAd();
    void LoadMaxAppOpen();

    // The steps of a request, public so timed invocations and tests can reach them.
    void LoadingScreenBeforeAd(float delay);
    // This step takes no arguments and works from the kind and callback stored by the request.
    // Called on its own, it would act on whatever the last request left there.
    void PerformAdCallAfterDelay();
    void OnHideLoading();
    void ShowInterstitialWithMediation();
    void ShowRewardedWithMediation(Callback onReward);
    void ShowAdMobRewardedInterstitial(Callback onReward);
    void CanShowAppOpenAfterDelay();
    void AllowedToShowAppOpenAdNow();
    void ShowAppOpenWithMediation();
    void ShowMaxAppOpen();
    void ShowAdmobAppOpenImplementation();
    // The number counts from one, not zero, as in admobInterstitialUnit and interstitialSlot,
    // which turn it into the unit id and the stored ad.
    void RequestAdMobInterstitial(int which);  // 1, 2 or 3
    void RequestAdMobRewarded();
    void RequestAdMobRewardedInterstitial();
    void RequestAdMobAppOpen();

    // Banners.
    void ShowTopBannerWithMediation();
    void ShowMediumRect();
    void HideAllBanners();
    void HideMediumRect();
    void ShowAdmobTopBanners();
    void HideBannersOnAppOpenAd();
    void ShowBannersAfterAppOpenAd();
    void ShowAdMobBanner1();
    void HideAdMobBanner1();
    void ShowAdMobBanner2();
    void HideAdMobBanner2();
    void ShowAdMobMediumRect();
    void HideADMobMediumRect();
    // Creating a banner is separate from showing it, and the created and hidden flags track the
    // two apart, so an existing view can be hidden and brought back.
    void CreateAdMobBanner1();
    void CreateAdMobBanner2();
    void CreateMediumRectBanner();
    void ShowMaxBanner();
    void HideMaxBanner();
    void ShowMaxMRECBanner();
    void HideMaxMRECBanner();
    // Static because the size depends on the banner type alone and on no state of the component.
    static engine::AdMobAdSize GetAdSizeFromBannerType(BannerType type);
    void InitializeMaxBannerAds();
    void InitializeMaxMRecAds();

    // Revenue records.
    void TrackAdMobAdRevenue(const std::string& adUnit, const engine::AdValue& value);
    // Each network reports revenue in a type of its own, hence one entry for AdValue and one for
    // MaxAdInfo.
    void OnAdRevenuePaidEvent(const std::string& adUnit, const engine::MaxAdInfo& info);

    // State for diagnostics and tests.
    int32_t appOpenCalls() const { return AppOpenCalls; }
    int32_t interstitialRetryAttempt() const { return retryAttempt; }
    int32_t rewardedRetryAttempt() const { return Reward_retryAttempt; }
    bool adYetToDisplayed() const { return AdYetToDisplayed; }
    bool loadingStepOpen() const { return loadingStepOpen_; }
    bool noInternetShownOnInterstitial() const { return showedNoInternetOnInterstitial; }
    bool showingMediumRectNow() const { return ShowingMediumRectNow; }
    bool maxBannerLoaded() const { return MaxBannerADLoaded; }
    bool banner1Created() const { return isBanner1Created; }
    bool banner1Hidden() const { return isBanner1Hidden; }
    bool banner2Created() const { return isBanner2Created; }
    bool mediumRectCreated() const { return isMediumRectCreated; }
    bool mediumRectHidden() const { return isMediumRectHidden; }
    bool hideMediumRectAtAllCost() const { return HideMediumRectAtAllCost; }
    bool showedAppOpenAtStart() const { return ShowedAppOpenAtStart; }
    float lastInterstitialCallTime() const { return lastAdCallTime; }
    // Reads Interstitial even before the first request, since that is the field's starting value.
    // Check loadingStepOpen() to learn whether a request is really under way.
    ADType pendingType() const { return AdTypeToCall; }
    bool interstitialLoaded(int which) const;
    // These getters only tell that an ad object is held. They do not ask the network whether it
    // can still be shown.
    bool admobRewardedLoaded() const { return admobRewardedAd != nullptr; }
    bool admobRewardedInterstitialLoaded() const { return admobRewardedInterstitialAd != nullptr; }
    bool admobAppOpenLoaded() const { return admobAppOpenAd != nullptr; }
    // The pointer is borrowed from the component: it is null while there is no view and must not
    // be kept once the view may have been replaced.
    const engine::AdMobBannerView* bannerView1() const { return admobBannerView1.get(); }
    const engine::AdMobBannerView* bannerView2() const { return admobBannerView2.get(); }
    const engine::AdMobBannerView* mediumRectView() const { return admobMediumRectBannerView.get(); }

    static void reflect(engine::TypeBuilder<AdsManager>& b);

private:
    // Reached through a static function, so this state belongs to no single instance and can be
    // used before one exists. The struct is only declared here, so changing its fields leaves the
    // header alone.
    struct Statics;  // the fields the original keeps static, per run
    static Statics& statics();

    bool removeAds() const;
    void placeHold();
    void setStatus(const std::string& text);
    void setTimeScale(float scale);
    // Takes a member function without parameters, which is why the timed steps read their input
    // from fields. The wait is in real time, because one in game time would stand still while the
    // time scale is zero.
    engine::Routine afterRealSeconds(float seconds, void (AdsManager::*step)());
    // Has to be asked before a request stores anything. Otherwise the refused request would
    // already have replaced the kind, callback and time scale of the one in progress.
    bool refuseOverlap(const char* request);
    // Runs a reward callback; a reward that sets the time scale while the loading panel
    // is up keeps it when the panel closes.
    void grantReward(const Callback& onReward);
    // The callback as a network runs it later, granted through grantReward.
    Callback granting(Callback onReward);
    std::string& admobInterstitialUnit(int which);
    // Returns the slot itself by reference, not a copy of the pointer, so a caller can fill or
    // empty it through the result.
    std::shared_ptr<engine::AdMobFullScreenAd>& interstitialSlot(int which);
    bool interstitialRevenueReported(int which) const;
    void applyTestAdUnits();
    void onMaxSdkInitialized();
    void InitializeInterstitialAds();
    void InitializeRewardedAds();
    void InitializeAppOpenAds();
    void unsubscribeMaxEvents();
    void showMaxFullScreenTwice(engine::AdFormat format, const std::string& unit);
    void logAdMobError(const char* what, const engine::AdError& e) const;
    engine::Ref<AdsManager> self() { return engine::Ref<AdsManager>(this); }

    // MAX events.
    void OnInterstitialLoadedEvent(const std::string& unit, const engine::MaxAdInfo& info);
    void OnInterstitialLoadFailedEvent(const std::string& unit, const engine::MaxErrorInfo& error);
    void OnInterstitialDisplayFailedEvent(const std::string& unit, const engine::MaxErrorInfo& error,
                                          const engine::MaxAdInfo& info);
    void OnInterstitialHiddenEvent(const std::string& unit, const engine::MaxAdInfo& info);
    void OnRewardedAdLoadedEvent(const std::string& unit, const engine::MaxAdInfo& info);
    void OnRewardedAdLoadFailedEvent(const std::string& unit, const engine::MaxErrorInfo& error);
    void OnRewardedAdDisplayFailedEvent(const std::string& unit, const engine::MaxErrorInfo& error,
                                        const engine::MaxAdInfo& info);
    void OnRewardedAdHiddenEvent(const std::string& unit, const engine::MaxAdInfo& info);
    // The reward comes as an event of its own, apart from the hidden one, so an ad that closes has
    // not necessarily earned anything.
    void OnRewardedAdReceivedRewardEvent(const std::string& unit, const engine::MaxReward& reward,
                                         const engine::MaxAdInfo& info);
    void OnAppOpenHiddenEvent(const std::string& unit, const engine::MaxAdInfo& info);
    void OnAppOpenDisplayedEvent(const std::string& unit, const engine::MaxAdInfo& info);
    void OnBannerAdLoadedEvent(const std::string& unit, const engine::MaxAdInfo& info);
    void OnBannerAdLoadFailedEvent(const std::string& unit, const engine::MaxErrorInfo& error);
    void OnMRecAdLoadedEvent(const std::string& unit, const engine::MaxAdInfo& info);
    void OnMRecAdLoadFailedEvent(const std::string& unit, const engine::MaxErrorInfo& error);
    void TrackBannerRevenue(const std::string& unit, const engine::MaxAdInfo& info);
    void TrackMRecRevenue(const std::string& unit, const engine::MaxAdInfo& info);
    void TrackInterstitialRevenue(const std::string& unit, const engine::MaxAdInfo& info);
    void TrackRewardedRevenue(const std::string& unit, const engine::MaxAdInfo& info);
    void TrackAppOpenRevenue(const std::string& unit, const engine::MaxAdInfo& info);
    // adType is a plain int and not an ADType, so the compiler will not catch a wrong number
    // passed by one of the handlers above.
    void trackMaxRevenue(const engine::MaxAdInfo& info, int adType);

    // Holding the form here keeps it alive between the callback that delivers it and the one that
    // reports it shown.
    std::shared_ptr<engine::AdMobConsentForm> _consentForm;
    bool ShowingMediumRectNow = false;
    bool AllowedToShowMediumRectAfterADPanel = false;
    // Starting at -10 puts the last call well in the past: at time 0 the gap is 0 - (-10) = 10,
    // more than the default adCooldown of 5. A cooldown above 10 would also cover a request made
    // right at the start.
    float lastAdCallTime = -10.0f;
    bool showedNoInternetOnInterstitial = false;
    // The value to return to when the loading panel closes. If it were saved again while the panel
    // held the scale at 0, say, then 0 would be restored and the game would stay frozen.
    float CurrentTimeScale = 1.0f;
    float CurrentAudioValue = 1.0f;
    // Belongs together with AdTypeToCall. Both describe the one pending request, so they have to
    // be set as a pair.
    Callback AdToCall;
    ADType AdTypeToCall = ADType::Interstitial;
    std::shared_ptr<engine::AdMobBannerView> admobBannerView1;
    std::shared_ptr<engine::AdMobBannerView> admobBannerView2;
    std::shared_ptr<engine::AdMobBannerView> admobMediumRectBannerView;
    // Banner 1 and the medium rectangle have a hidden flag beside the created one; banner 2 has
    // only the created flag.
    bool isBanner1Created = false;
    bool isBanner1Hidden = false;
    bool isBanner2Created = false;
    bool isMediumRectCreated = false;
    bool isMediumRectHidden = false;
    bool ShowBigBannerAfterAppOpen = false;
    bool HideMediumRectAtAllCost = false;
    // One slot for each ad of the first network, where a null pointer means that nothing is
    // loaded. The getters above test for just that.
    std::shared_ptr<engine::AdMobFullScreenAd> admobInterstitial;
    std::shared_ptr<engine::AdMobFullScreenAd> admobInterstitial2;
    std::shared_ptr<engine::AdMobFullScreenAd> admobInterstitial3;
    std::shared_ptr<engine::AdMobFullScreenAd> admobRewardedAd;
    std::shared_ptr<engine::AdMobFullScreenAd> admobRewardedInterstitialAd;
    std::shared_ptr<engine::AdMobFullScreenAd> admobAppOpenAd;
    bool isMediumRectCreating = false;
    int32_t AppOpenCalls = 0;
    bool AdYetToDisplayed = false;
    bool MaxBannerADLoaded = false;
    // Interstitial and rewarded loads count their retries separately, so failures of one kind do
    // not affect the other's count.
    int32_t retryAttempt = 0;
    int32_t Reward_retryAttempt = 0;
    bool ShowedAppOpenAtStart = false;

    bool loadingStepOpen_ = false;   // from the loading step until its panel has closed
    // These flags record what is already set up. A second subscription to the same events would
    // run each handler twice, and with it the revenue records.
    bool maxSubscribed_ = false;
    bool maxInterstitialSetUp_ = false;
    bool maxRewardedSetUp_ = false;
    bool maxAppOpenSetUp_ = false;
    bool maxBannersSetUp_ = false;
    bool maxMRecSetUp_ = false;
};

}  // namespace game

namespace engine {
// The specialisation has to be in the engine namespace, where the template lives. A name's
// position must equal the enumerator's value: RewardedInterstitial is 2 and stands third in the
// list.
template <>
struct EnumNames<game::AdsManager::ADType> {
    static std::vector<std::string> names() {
        return {"Interstitial", "Rewarded", "RewardedInterstitial", "AdmobInterstitial", "AdmobInterstitial2",
                "AdmobInterstitial3", "AdmobRewarded"};
    }
};
// The same rule holds here: Simple is 0, FullWidth 1 and Native 2, and a new type needs its name
// added at the matching place.
template <>
struct EnumNames<game::AdsManager::BannerType> {
    static std::vector<std::string> names() { return {"Simple", "FullWidth", "Native"}; }
};
}  // namespace engine

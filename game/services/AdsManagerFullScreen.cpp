/*
 * Takes full-screen ads from the game's request to the show call and the reward. A request stores
 * its kind in AdTypeToCall and any reward in AdToCall, then LoadingScreenBeforeAd freezes time and
 * opens a panel. After the delay PerformAdCallAfterDelay shows the ad, and OnHideLoading soon
 * restores time and volume. Interstitial and rewarded mediation try MAX first and AdMob second.
 * App-open ads are held back by AppOpenCalls, a count of running five-second holds. MAX events
 * reload used or failed ads and pay rewards through the shared NotifyReward callback.
 */
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/media/AudioListener.h"
#include "engine/platform/ads/AdMobFullScreenAd.h"
#include "engine/platform/ads/AdMobSdk.h"
#include "engine/platform/ads/MaxSdk.h"
#include "engine/ui/Text.h"
#include "game/services/AdsManager.h"
#include "game/services/AdsManagerMax.h"
#include "game/services/AdsManagerStatics.h"
#include "game/services/EditorLogger.h"

namespace game {

namespace {
using engine::AdFormat;
}  // namespace

// The step is open from LoadingScreenBeforeAd until OnHideLoading. A second request in that time
// would overwrite AdTypeToCall and AdToCall, and would save the frozen time scale of 0 as the one
// to restore, so callers must ask here before changing any state.
bool AdsManager::refuseOverlap(const char* request) {
    if (!loadingStepOpen_) return false;
    engine::log::info("{} request ignored: the loading panel of an earlier request is still open", request);
    return true;
}

// ---- requests ----------------------------------------------------------------------

void AdsManager::ShowInterstitialWithLoading() {
    if (refuseOverlap("interstitial")) return;
    const double now = engine::Time::time();
    // With a cooldown of 30 and the last accepted request at 100 s, one at 120 s is dropped (20 <
    // 30) and one at 130 s passes. The cooldown counts only while AdWaitBool is set.
    if (AdWaitBool && now - lastAdCallTime < adCooldown) {
        engine::log::info("interstitial request dropped: {:.2f} s since the last one, cooldown {} s", now - lastAdCallTime,
                          adCooldown);
        return;
    }
    if (removeAds()) return;
    InterNet();
    if (!adSwitchFirebase) {
        engine::log::info("interstitial request dropped: ads are switched off remotely");
        return;
    }
    if (!MAXInterstitialADSwitch && !AdMobInterstitialADSwitch) {
        engine::log::info("interstitial request dropped: both interstitial switches are off");
        return;
    }
    // Only accepted requests restart the cooldown, so repeated dropped ones do not push the next
    // ad further away.
    lastAdCallTime = static_cast<float>(now);
    AdTypeToCall = ADType::Interstitial;
    engine::log::info("interstitial request accepted");
    LoadingScreenBeforeAd(0.2f);
}

void AdsManager::ShowRewardedWithLoading(Callback onReward, bool CanShowInterstitialOnFallBack) {
    // Tested before the callback is stored, so a refused request leaves the open request's reward
    // untouched.
    if (refuseOverlap("rewarded")) return;
    CanShowInterstitialAfterRewardedFallBack = CanShowInterstitialOnFallBack;
    AdToCall = std::move(onReward);
    AdTypeToCall = ADType::Rewarded;
    float delay = 0.3f;
    // A ready MAX ad, or an AdMob ad loaded in advance, needs only the short 0.3 s wait. When the
    // AdMob ad is requested just now, the wait grows to 1 s to give it time to arrive.
    if (!maxSdk().isReady(AdFormat::Rewarded, maxID.RewardadUnitId)) {
        LoadMaxRewardedAd();
        if (!UsePreLoadRewarded) {
            RequestAdMobRewarded();
            delay = 1.0f;
        }
    }
    LoadingScreenBeforeAd(delay);
}

void AdsManager::ShowAdmobInterstitialWithLoading() {
    if (refuseOverlap("interstitial") || removeAds()) return;
    // Requests no load: when the delay ends, slot 1 is shown if it holds an ad that can be shown,
    // and otherwise nothing is.
    AdTypeToCall = ADType::AdmobInterstitial;
    LoadingScreenBeforeAd(0.2f);
}

void AdsManager::ShowAdmobInterstitial2WithLoading() {
    if (refuseOverlap("interstitial") || removeAds() || !adSwitchFirebase || !AdMobInterstitialADSwitch) return;
    AdTypeToCall = ADType::AdmobInterstitial2;
    // A filled slot waits 2.5 s. An empty one is requested now and gets 4.5 s; if the ad is still
    // not there by then, the step closes without one.
    if (admobInterstitial2) {
        LoadingScreenBeforeAd(2.5f);
    } else {
        RequestAdMobInterstitial(2);
        LoadingScreenBeforeAd(4.5f);
    }
}

void AdsManager::ShowAdmobInterstitial3WithLoading() {
    if (refuseOverlap("interstitial") || removeAds() || !adSwitchFirebase || !AdMobInterstitialADSwitch) return;
    AdTypeToCall = ADType::AdmobInterstitial3;
    // Same waits as for slot 2, but on slot 3's own ad.
    if (admobInterstitial3) {
        LoadingScreenBeforeAd(2.5f);
    } else {
        RequestAdMobInterstitial(3);
        LoadingScreenBeforeAd(4.5f);
    }
}

void AdsManager::ShowRewardedADMobWithLoading(Callback onReward) {
    if (refuseOverlap("rewarded")) return;
    AdToCall = std::move(onReward);
    // Shares its kind with ShowRewardedWithLoading, so the ad is chosen by
    // ShowRewardedWithMediation, which looks at MAX first. The wait is 3 s for an ad loaded in
    // advance and 10 s for one requested now.
    AdTypeToCall = ADType::Rewarded;
    if (UsePreLoadRewarded) {
        LoadingScreenBeforeAd(3.0f);
    } else {
        RequestAdMobRewarded();
        LoadingScreenBeforeAd(10.0f);
    }
}

void AdsManager::ShowAdRewardedInterstitialWithLoading(Callback onReward) {
    if (refuseOverlap("rewarded interstitial")) return;
    AdToCall = std::move(onReward);
    AdTypeToCall = ADType::RewardedInterstitial;
    // As with rewarded ads, the longer wait covers a load that starts only with this request.
    if (UsePreLoadRewardedInterstitial) {
        LoadingScreenBeforeAd(0.3f);
    } else {
        RequestAdMobRewardedInterstitial();
        LoadingScreenBeforeAd(1.0f);
    }
}

void AdsManager::ShowAdMobRewardedInterstitialWithLoadingExample() { ShowAdRewardedInterstitialWithLoading([] {}); }

void AdsManager::ShowAdMobRewardedWithLoadingExample() { ShowRewardedWithLoading([] {}, false); }

void AdsManager::WatchReward() {
    // An empty callback replaces whatever an earlier request left, so that the reward event for
    // this ad cannot pay out that older reward.
    statics().NotifyReward = [] {};
    maxSdk().show(AdFormat::Rewarded, maxID.RewardadUnitId);
}

void AdsManager::ShowAdMobAppOpen() {
    if (AppOpenCalls == 0) ShowAdmobAppOpenImplementation();
}

// Both methods place one hold: app-open shows that check AppOpenCalls are refused for the next
// five seconds.
void AdsManager::StopShowingAppOpenAtInApp() { CanShowAppOpenAfterDelay(); }
void AdsManager::ForceStopAppOpen() { CanShowAppOpenAfterDelay(); }
// Holds set this flag back to true both when they are placed and when they end, so a false set
// here lasts only until the next of those moments.
void AdsManager::CanShowAppOpenManually(bool Status) { AllowedToShowAppOpenAd = Status; }

// The retry handlers call LoadMaxInterstitial and LoadMaxRewardedAd by name through invoke, so
// renaming either means changing its string too.
void AdsManager::LoadMaxInterstitial() { maxSdk().load(AdFormat::Interstitial, maxID.InterstitialadUnitId); }
void AdsManager::LoadMaxRewardedAd() { maxSdk().load(AdFormat::Rewarded, maxID.RewardadUnitId); }
void AdsManager::LoadMaxAppOpen() { maxSdk().load(AdFormat::AppOpen, maxID.AppOpenAdUnitId); }

// ---- the loading step ------------------------------------------------------------------

void AdsManager::LoadingScreenBeforeAd(float delay) {
    // Both values must be read before time is frozen; OnHideLoading puts them back.
    CurrentTimeScale = engine::Time::timeScale();
    CurrentAudioValue = engine::Runtime::current().service<engine::AudioListener>().volume();
    setTimeScale(0.0f);
    // Offline, rewarded requests show the panel each time, while interstitials show it once and
    // hide it on later requests. The return comes before loadingStepOpen_ is set, so the next
    // request is not refused.
    if (!HasInternet()) {
        if (AdTypeToCall == ADType::Rewarded || AdTypeToCall == ADType::RewardedInterstitial) {
            ShowNoInternetPanel();
        } else if (showedNoInternetOnInterstitial) {
            HideNoInternetPanel();
        } else {
            ShowNoInternetPanel();
            showedNoInternetOnInterstitial = true;
        }
        return;
    }
    loadingStepOpen_ = true;
    // Read before ShowMediumRect, which sets ShowingMediumRectNow itself. If the top banner was
    // up, false is saved here and OnHideLoading returns to the top banner; if the rectangle was
    // up, it stays.
    AllowedToShowMediumRectAfterADPanel = ShowingMediumRectNow;
    ShowMediumRect();
    if (LoadingAdPanel) LoadingAdPanel->setActive(true);
    setStatus("Loading AD");
    AdYetToDisplayed = true;
    // The wait runs in real seconds because the time scale is now 0, and a wait in game time would
    // never end.
    startRoutine(afterRealSeconds(delay, &AdsManager::PerformAdCallAfterDelay));
}

void AdsManager::PerformAdCallAfterDelay() {
    // AdYetToDisplayed is set once per loading step and cleared here, so one request leads to at
    // most one show.
    if (!AdYetToDisplayed) return;
    AdYetToDisplayed = false;
    setStatus("Back To Game");
    // Scheduled before the ad is chosen, so the panel closes even if no ad can be shown. The step
    // is still open while the switch runs, which grantReward relies on.
    startRoutine(afterRealSeconds(0.2f, &AdsManager::OnHideLoading));
    switch (AdTypeToCall) {
        case ADType::Interstitial: ShowInterstitialWithMediation(); break;
        case ADType::Rewarded: ShowRewardedWithMediation(AdToCall); break;
        case ADType::RewardedInterstitial: ShowAdMobRewardedInterstitial(AdToCall); break;
        case ADType::AdmobInterstitial:
        case ADType::AdmobInterstitial2:
        case ADType::AdmobInterstitial3: {
            const int which = AdTypeToCall == ADType::AdmobInterstitial ? 1 : AdTypeToCall == ADType::AdmobInterstitial2 ? 2 : 3;
            // This copy of the pointer keeps the ad alive during show(), even if the slot is
            // refilled meanwhile.
            const std::shared_ptr<engine::AdMobFullScreenAd> ad = interstitialSlot(which);
            if (ad && ad->canShowAd()) ad->show();
            break;
        }
        case ADType::AdmobRewarded: break;
    }
    // Placed whether or not an ad appeared. The mediation methods place a hold of their own, so a
    // mediated interstitial adds two to AppOpenCalls, and each is taken off by its own timer.
    CanShowAppOpenAfterDelay();
}

void AdsManager::OnHideLoading() {
    // Normally the scale saved before the panel opened, unless grantReward has replaced it with
    // one set by the reward.
    setTimeScale(CurrentTimeScale);
    engine::Runtime::current().service<engine::AudioListener>().setVolume(CurrentAudioValue);
    if (LoadingAdPanel) LoadingAdPanel->setActive(false);
    loadingStepOpen_ = false;
    if (!AllowedToShowMediumRectAfterADPanel) ShowTopBannerWithMediation();
    if (AppOpenAfterIntBool) {
        // Runs while the interstitial's holds still count. It gets through because
        // ShowAdmobAppOpenImplementation tests only AllowedToShowAppOpenAd and not AppOpenCalls.
        if (AdTypeToCall == ADType::Interstitial) ShowAdmobAppOpenImplementation();
        engine::log::error("ShowAdmobAppOpenImplementation");
    }
}

// ---- mediation -----------------------------------------------------------------------

void AdsManager::showMaxFullScreenTwice(AdFormat format, const std::string& unit) {
    // The second request carries the placement name; the network shows its one ready ad
    // for the first and drops the second.
    maxSdk().show(format, unit);
    maxSdk().show(format, unit, kMaxPlacement);
}

void AdsManager::ShowInterstitialWithMediation() {
    const std::string& unit = maxID.InterstitialadUnitId;
    if (maxSdk().isReady(AdFormat::Interstitial, unit)) {
        showMaxFullScreenTwice(AdFormat::Interstitial, unit);
    } else if (AdMobInterstitialADSwitch) {
        // MAX had nothing ready, so a load is started for a later request while AdMob's slot 1
        // fills in for this one.
        if (MAXInterstitialADSwitch) LoadMaxInterstitial();
        if (admobInterstitial && admobInterstitial->canShowAd()) admobInterstitial->show();
    } else if (MAXInterstitialADSwitch) {
        LoadMaxInterstitial();
    }
    CanShowAppOpenAfterDelay();
}

void AdsManager::grantReward(const Callback& onReward) {
    if (!onReward) return;
    // If the game was paused at 0 before the request and the reward sets 1, the two values differ
    // and 1 becomes the scale OnHideLoading restores. A reward that leaves the scale alone changes
    // nothing.
    const float before = engine::Time::timeScale();
    onReward();
    // A reward granted while the loading panel is still up (no video to watch: the
    // fallback grants at once) would see the panel's close put back the time scale saved
    // before the ad, freezing a game the reward has just set going; the reward decides.
    if (loadingStepOpen_ && engine::Time::timeScale() != before) CurrentTimeScale = engine::Time::timeScale();
}

// Wraps a reward for an ad that may finish much later. If the manager is gone by then, the player
// is still paid, just without the time-scale handling.
AdsManager::Callback AdsManager::granting(Callback onReward) {
    const engine::Ref<AdsManager> self(this);
    return [self, onReward = std::move(onReward)] {
        if (AdsManager* me = self.get()) {
            me->grantReward(onReward);
        } else if (onReward) {
            onReward();
        }
    };
}

void AdsManager::ShowRewardedWithMediation(Callback onReward) {
    const std::string& unit = maxID.RewardadUnitId;
    if (maxSdk().isReady(AdFormat::Rewarded, unit)) {
        // Set before the show, since OnRewardedAdReceivedRewardEvent takes the callback from here.
        // AdMob gets its callback through show() instead and does not use NotifyReward.
        statics().NotifyReward = granting(onReward);
        showMaxFullScreenTwice(AdFormat::Rewarded, unit);
    } else if (admobRewardedAd && admobRewardedAd->canShowAd()) {
        admobRewardedAd->show([grant = granting(onReward)](const engine::AdMobReward&) { grant(); });
        AdToCall = nullptr;
    } else if (CanShowInterstitialAfterRewardedFallBack) {
        // Cleared first, so a later MAX reward event cannot pay a callback left from an earlier
        // request.
        statics().NotifyReward = nullptr;
        grantReward(onReward);
        CanShowInterstitialAfterRewardedFallBack = false;
        // A player who removed ads has the reward without the interstitial that would
        // otherwise stand in for the missing rewarded ad.
        if (removeAds()) {
            engine::log::info("rewarded fallback: ads are removed, so no interstitial follows the reward");
        } else {
            ShowInterstitialWithMediation();
        }
    }
    CanShowAppOpenAfterDelay();
}

void AdsManager::ShowAdMobRewardedInterstitial(Callback onReward) {
    // Without an ad to show, the reward is granted at once, so a missing ad never costs the player
    // the reward.
    if (admobRewardedInterstitialAd && admobRewardedInterstitialAd->canShowAd()) {
        admobRewardedInterstitialAd->show([grant = granting(onReward)](const engine::AdMobReward&) { grant(); });
    } else {
        grantReward(onReward);
    }
    CanShowAppOpenAfterDelay();
    AdToCall = nullptr;
}

// ---- app-open holds and shows -----------------------------------------------------------------

void AdsManager::CanShowAppOpenAfterDelay() {
    // The count does the blocking, not this flag. Holds placed at 0 s and 2 s bring it to 2; it
    // falls to 1 at 5 s and to 0 at 7 s, and only then do shows that check it go ahead.
    AllowedToShowAppOpenAd = true;
    ++AppOpenCalls;
    startRoutine(afterRealSeconds(5.0f, &AdsManager::AllowedToShowAppOpenAdNow));
}

void AdsManager::AllowedToShowAppOpenAdNow() {
    AllowedToShowAppOpenAd = true;
    // Called from outside more often than holds were placed, the count would never come
    // back to 0 and no app-open ad would show again for the rest of the run.
    if (AppOpenCalls > 0) --AppOpenCalls;
}

void AdsManager::ShowAppOpenWithMediation() {
    if (removeAds() || !adSwitchFirebase || !AllowedToShowAppOpenAd || !HasInternet() || AppOpenCalls != 0) return;
    if (maxSdk().isReady(AdFormat::AppOpen, maxID.AppOpenAdUnitId) && MAXAppOpenADSwitch && !UseOnlyADMobAppOpen) {
        ShowMaxAppOpen();
    } else if (ADMobAppOpenADSwitch) {
        // Forcing AdMob works for one show; after that a ready MAX ad comes first again.
        UseOnlyADMobAppOpen = false;
        ShowAdmobAppOpenImplementation();
    }
}

void AdsManager::ShowMaxAppOpen() {
    // The test must come before the hold, which raises AppOpenCalls and would make this show
    // refuse itself.
    if (!AllowedToShowAppOpenAd || AppOpenCalls != 0) return;
    CanShowAppOpenAfterDelay();
    maxSdk().show(AdFormat::AppOpen, maxID.AppOpenAdUnitId);
}

void AdsManager::ShowAdmobAppOpenImplementation() {
    // AppOpenCalls is left to the callers, most of which test it first. When no ad can be shown,
    // one is requested for a later call and nothing appears now.
    if (!AllowedToShowAppOpenAd) return;
    if (admobAppOpenAd && admobAppOpenAd->canShowAd()) {
        // Called before the show so that the current banner layout is saved and cleared off the
        // screen first.
        HideBannersOnAppOpenAd();
        CanShowAppOpenAfterDelay();
        admobAppOpenAd->show();
    } else {
        RequestAdMobAppOpen();
    }
}

void AdsManager::ShowAdMobAppOpenAtStart() {
    // While ads are switched off remotely the flag stays unset, so a later call can still do the
    // start-up show.
    if (!adSwitchFirebase || ShowedAppOpenAtStart) return;
    ShowedAppOpenAtStart = true;
    HideAllBanners();
    if (AppOpenCalls == 0 && !removeAds()) ShowAdmobAppOpenImplementation();
    InitializeAppOpenAds();
    LoadMaxAppOpen();
}

void AdsManager::InitializeAppOpenAds() {
    // Only the subscriptions are limited to one run. The part below runs on each call and shows a
    // ready MAX ad or loads one.
    if (!maxAppOpenSetUp_) {
        engine::MaxFullScreenEvents& e = maxSdk().events(AdFormat::AppOpen);
        e.onAdHiddenEvent.subscribe(this, &AdsManager::OnAppOpenHiddenEvent);
        e.onAdDisplayedEvent.subscribe(this, &AdsManager::OnAppOpenDisplayedEvent);
        e.onAdRevenuePaidEvent.subscribe(this, &AdsManager::OnAdRevenuePaidEvent);
        e.onAdRevenuePaidEvent.subscribe(this, &AdsManager::TrackAppOpenRevenue);
        maxAppOpenSetUp_ = true;
    }
    if (removeAds()) return;
    if (maxSdk().isReady(AdFormat::AppOpen, maxID.AppOpenAdUnitId)) {
        HideMaxBanner();
        maxSdk().show(AdFormat::AppOpen, maxID.AppOpenAdUnitId);
    } else {
        LoadMaxAppOpen();
    }
}

void AdsManager::OnAppOpenHiddenEvent(const std::string&, const engine::MaxAdInfo&) {
    // The order matters: ShowTopBannerWithMediation runs after this and, when the MAX banner is
    // loaded and switched on, hides the AdMob banners just shown.
    if (AdsManager* instance = Instance()) instance->ShowAdmobTopBanners();
    LoadMaxAppOpen();
    ShowTopBannerWithMediation();
    CanShowAppOpenAfterDelay();
}

void AdsManager::OnAppOpenDisplayedEvent(const std::string&, const engine::MaxAdInfo&) {
    HideBannersOnAppOpenAd();
    // Keeps another app-open ad from following while this one is up; closing it places a fresh
    // hold.
    CanShowAppOpenAfterDelay();
}

// ---- MAX full-screen set-up and events ---------------------------------------------------------------

void AdsManager::InitializeInterstitialAds() {
    if (maxInterstitialSetUp_) return;
    maxInterstitialSetUp_ = true;
    engine::MaxFullScreenEvents& e = maxSdk().events(AdFormat::Interstitial);
    e.onAdLoadedEvent.subscribe(this, &AdsManager::OnInterstitialLoadedEvent);
    e.onAdLoadFailedEvent.subscribe(this, &AdsManager::OnInterstitialLoadFailedEvent);
    e.onAdDisplayFailedEvent.subscribe(this, &AdsManager::OnInterstitialDisplayFailedEvent);
    e.onAdHiddenEvent.subscribe(this, &AdsManager::OnInterstitialHiddenEvent);
    e.onAdRevenuePaidEvent.subscribe(this, &AdsManager::OnAdRevenuePaidEvent);
    e.onAdRevenuePaidEvent.subscribe(this, &AdsManager::TrackInterstitialRevenue);
    // The first load starts after the handlers are attached. From then on the events keep the
    // cycle going: a failed load retries after a delay, and a closed or undisplayed ad loads the
    // next.
    LoadMaxInterstitial();
}

void AdsManager::InitializeRewardedAds() {
    if (maxRewardedSetUp_) return;
    maxRewardedSetUp_ = true;
    // Same pattern as for interstitials, plus the reward event that pays NotifyReward.
    engine::MaxFullScreenEvents& e = maxSdk().events(AdFormat::Rewarded);
    e.onAdLoadedEvent.subscribe(this, &AdsManager::OnRewardedAdLoadedEvent);
    e.onAdLoadFailedEvent.subscribe(this, &AdsManager::OnRewardedAdLoadFailedEvent);
    e.onAdDisplayFailedEvent.subscribe(this, &AdsManager::OnRewardedAdDisplayFailedEvent);
    e.onAdHiddenEvent.subscribe(this, &AdsManager::OnRewardedAdHiddenEvent);
    e.onAdReceivedRewardEvent.subscribe(this, &AdsManager::OnRewardedAdReceivedRewardEvent);
    e.onAdRevenuePaidEvent.subscribe(this, &AdsManager::OnAdRevenuePaidEvent);
    e.onAdRevenuePaidEvent.subscribe(this, &AdsManager::TrackRewardedRevenue);
    LoadMaxRewardedAd();
}

namespace {
// Doubles with each failure and stops growing at the sixth: attempt 1 gives 2 s, attempt 3 gives 8
// s, and attempt 6 or later 64 s.
float retryDelay(int attempt) { return std::pow(2.0f, static_cast<float>(std::min(6, attempt))); }
}  // namespace

// A success resets the count, so the next failure starts again from the 2 s wait.
void AdsManager::OnInterstitialLoadedEvent(const std::string&, const engine::MaxAdInfo&) { retryAttempt = 0; }

void AdsManager::OnInterstitialLoadFailedEvent(const std::string&, const engine::MaxErrorInfo& error) {
    // Raised before the delay is worked out, so the first failure counts as attempt 1.
    ++retryAttempt;
    const float delay = retryDelay(retryAttempt);
    engine::log::info("MAX interstitial failed to load ({}, code {}); retry {} in {} s", error.message, error.code,
                      retryAttempt, delay);
    invoke("LoadMaxInterstitial", delay);
}

void AdsManager::OnInterstitialDisplayFailedEvent(const std::string&, const engine::MaxErrorInfo&,
                                                  const engine::MaxAdInfo&) {
    LoadMaxInterstitial();
}

void AdsManager::OnInterstitialHiddenEvent(const std::string&, const engine::MaxAdInfo&) { LoadMaxInterstitial(); }

void AdsManager::OnRewardedAdLoadedEvent(const std::string&, const engine::MaxAdInfo&) { Reward_retryAttempt = 0; }

void AdsManager::OnRewardedAdLoadFailedEvent(const std::string&, const engine::MaxErrorInfo& error) {
    // Counted apart from interstitials, so failures of one format do not lengthen the waits of the
    // other.
    ++Reward_retryAttempt;
    const float delay = retryDelay(Reward_retryAttempt);
    engine::log::info("MAX rewarded ad failed to load ({}, code {}); retry {} in {} s", error.message, error.code,
                      Reward_retryAttempt, delay);
    invoke("LoadMaxRewardedAd", delay);
}

void AdsManager::OnRewardedAdDisplayFailedEvent(const std::string&, const engine::MaxErrorInfo&,
                                                const engine::MaxAdInfo&) {
    LoadMaxRewardedAd();
}

void AdsManager::OnRewardedAdHiddenEvent(const std::string&, const engine::MaxAdInfo&) { LoadMaxRewardedAd(); }

void AdsManager::OnRewardedAdReceivedRewardEvent(const std::string&, const engine::MaxReward&,
                                                 const engine::MaxAdInfo&) {
    // Taken out before it runs, so a reward that asks for the next rewarded ad keeps
    // that request's callback.
    Callback reward = std::move(statics().NotifyReward);
    // A moved-from callback is not guaranteed to be empty, so it is cleared explicitly; a repeated
    // event then finds nothing to pay.
    statics().NotifyReward = nullptr;
    if (reward) reward();
}

// Mirrors the subscriptions made by the set-up methods. A handler added there needs its line here,
// or the SDK could go on calling a manager that no longer exists. The runtime or the SDK may
// already be gone, and then there is nothing to detach from.
void AdsManager::unsubscribeMaxEvents() {
    engine::Runtime* rt = engine::Runtime::currentOrNull();
    if (!rt) return;
    engine::MaxSdk* sdk = rt->findService<engine::MaxSdk>();
    if (!sdk) return;
    sdk->onSdkInitializedEvent.unsubscribe(this, &AdsManager::onMaxSdkInitialized);
    engine::MaxFullScreenEvents& i = sdk->events(AdFormat::Interstitial);
    i.onAdLoadedEvent.unsubscribe(this, &AdsManager::OnInterstitialLoadedEvent);
    i.onAdLoadFailedEvent.unsubscribe(this, &AdsManager::OnInterstitialLoadFailedEvent);
    i.onAdDisplayFailedEvent.unsubscribe(this, &AdsManager::OnInterstitialDisplayFailedEvent);
    i.onAdHiddenEvent.unsubscribe(this, &AdsManager::OnInterstitialHiddenEvent);
    i.onAdRevenuePaidEvent.unsubscribe(this, &AdsManager::OnAdRevenuePaidEvent);
    i.onAdRevenuePaidEvent.unsubscribe(this, &AdsManager::TrackInterstitialRevenue);
    engine::MaxFullScreenEvents& r = sdk->events(AdFormat::Rewarded);
    r.onAdLoadedEvent.unsubscribe(this, &AdsManager::OnRewardedAdLoadedEvent);
    r.onAdLoadFailedEvent.unsubscribe(this, &AdsManager::OnRewardedAdLoadFailedEvent);
    r.onAdDisplayFailedEvent.unsubscribe(this, &AdsManager::OnRewardedAdDisplayFailedEvent);
    r.onAdHiddenEvent.unsubscribe(this, &AdsManager::OnRewardedAdHiddenEvent);
    r.onAdReceivedRewardEvent.unsubscribe(this, &AdsManager::OnRewardedAdReceivedRewardEvent);
    r.onAdRevenuePaidEvent.unsubscribe(this, &AdsManager::OnAdRevenuePaidEvent);
    r.onAdRevenuePaidEvent.unsubscribe(this, &AdsManager::TrackRewardedRevenue);
    engine::MaxFullScreenEvents& a = sdk->events(AdFormat::AppOpen);
    a.onAdHiddenEvent.unsubscribe(this, &AdsManager::OnAppOpenHiddenEvent);
    a.onAdDisplayedEvent.unsubscribe(this, &AdsManager::OnAppOpenDisplayedEvent);
    a.onAdRevenuePaidEvent.unsubscribe(this, &AdsManager::OnAdRevenuePaidEvent);
    a.onAdRevenuePaidEvent.unsubscribe(this, &AdsManager::TrackAppOpenRevenue);
    // The banner and rectangle revenue trackers are attached only when ShowBannerDataSolar is set,
    // so some handlers removed from here on may never have been added.
    engine::MaxAdViewEvents& b = sdk->viewEvents(AdFormat::Banner);
    b.onAdLoadedEvent.unsubscribe(this, &AdsManager::OnBannerAdLoadedEvent);
    b.onAdLoadFailedEvent.unsubscribe(this, &AdsManager::OnBannerAdLoadFailedEvent);
    b.onAdRevenuePaidEvent.unsubscribe(this, &AdsManager::OnAdRevenuePaidEvent);
    b.onAdRevenuePaidEvent.unsubscribe(this, &AdsManager::TrackBannerRevenue);
    engine::MaxAdViewEvents& m = sdk->viewEvents(AdFormat::MRec);
    m.onAdLoadedEvent.unsubscribe(this, &AdsManager::OnMRecAdLoadedEvent);
    m.onAdLoadFailedEvent.unsubscribe(this, &AdsManager::OnMRecAdLoadFailedEvent);
    m.onAdRevenuePaidEvent.unsubscribe(this, &AdsManager::OnAdRevenuePaidEvent);
    m.onAdRevenuePaidEvent.unsubscribe(this, &AdsManager::TrackMRecRevenue);
}

}  // namespace game

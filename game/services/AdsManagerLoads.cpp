/*
 * Loads the AdMob full-screen formats and keeps each ready ad in a slot of the manager. A request
 * passes the SDK a callback; on an error with a non-zero code it logs and stops, so the slot keeps
 * what it had and nothing is retried here. On success the ad is stored and given a close handler
 * that destroys it, empties the slot and may request the next one. Interstitials and app open ads
 * reload after every close, the two rewarded formats only while their preload flag is set.
 */
#include "engine/core/Log.h"
#include "engine/platform/ads/AdMobFullScreenAd.h"
#include "engine/platform/ads/AdMobSdk.h"
#include "game/services/AdsManager.h"
#include "game/services/EditorLogger.h"

namespace game {

namespace {

using engine::AdFormat;
using AdPtr = std::shared_ptr<engine::AdMobFullScreenAd>;
using Weak = std::weak_ptr<engine::AdMobFullScreenAd>;

// A load fails when it carries an error whose code is not 0.
bool failed(const std::optional<engine::AdError>& error) { return error && error->code != 0; }

// Empties the slot only while it still holds this ad: a newer ad loaded while this one
// was on screen stays.
void release(AdPtr& slot, const Weak& ad) {
    // If the ad is already gone, lock gives null: nothing is destroyed and a filled slot stays as
    // it is. Otherwise this local pointer keeps the ad alive until the slot has been compared.
    AdPtr a = ad.lock();
    if (a) a->destroy();
    if (slot && slot == a) slot.reset();
}

}  // namespace

std::string& AdsManager::admobInterstitialUnit(int which) {
    return which == 2 ? admobInterstitialAdUnitId2 : which == 3 ? admobInterstitialAdUnitId3 : admobInterstitialAdUnitId;
}

// Returns a reference so that the load callback can assign the slot and release can reset it in
// place.
std::shared_ptr<engine::AdMobFullScreenAd>& AdsManager::interstitialSlot(int which) {
    return which == 2 ? admobInterstitial2 : which == 3 ? admobInterstitial3 : admobInterstitial;
}

bool AdsManager::interstitialLoaded(int which) const {
    const AdPtr& slot = which == 2 ? admobInterstitial2 : which == 3 ? admobInterstitial3 : admobInterstitial;
    return slot != nullptr;
}

bool AdsManager::interstitialRevenueReported(int which) const {
    return which == 2 ? FetchInterstitial2AdData : which == 3 ? FetchInterstitial3AdData : FetchFallBackInterstitialAdData;
}

void AdsManager::RequestAdMobInterstitial(int which) {
    // The selectors above send every number other than 2 and 3 to the first interstitial, so
    // without this check a request for 7 would replace the ad in slot 1.
    if (which < 1 || which > 3) return;
    // Copied because the paid handler reports this unit long after the request returns.
    const std::string unit = admobInterstitialUnit(which);
    engine::Ref<AdsManager> me = self();
    engine::AdMobSdk::current().load(AdFormat::Interstitial, unit, [me, which, unit](AdPtr ad, std::optional<engine::AdError> error) {
        if (!me) return;
        if (failed(error)) {
            EditorLogger::Log("AdMob Interstitial Failed to Load: " + error->message);
            return;
        }
        // A null ad without an error is stored too, which marks the slot as not loaded.
        me->interstitialSlot(which) = ad;
        if (!ad) return;
        // The handler is stored inside the ad, so capturing the shared pointer would make the ad
        // own itself and never be freed.
        const Weak weak = ad;
        ad->onAdFullScreenContentClosed = [me, which, weak] {
            if (!me) return;
            release(me->interstitialSlot(which), weak);
            me->RequestAdMobInterstitial(which);
        };
        if (me->interstitialRevenueReported(which)) {
            ad->onAdPaid = [me, unit](const engine::AdValue& value) {
                if (me) me->TrackAdMobAdRevenue(unit, value);
            };
        }
    });
}

void AdsManager::RequestAdMobRewarded() {
    engine::Ref<AdsManager> me = self();
    engine::AdMobSdk::current().load(AdFormat::Rewarded, admobRewardedAdUnitId, [me](AdPtr ad, std::optional<engine::AdError> error) {
        if (!me) return;
        if (failed(error)) {
            EditorLogger::Log("AdMob Rewarded Failed to Load: " + error->message);
            return;
        }
        me->admobRewardedAd = ad;
        if (!ad) return;
        // Without preloading, a display may already be waiting for this ad, so its arrival
        // schedules the show call one real second later.
        if (!me->UsePreLoadRewarded && me->AdYetToDisplayed) {
            me->startRoutine(me->afterRealSeconds(1.0f, &AdsManager::PerformAdCallAfterDelay));
        }
        const Weak weak = ad;
        ad->onAdFullScreenContentClosed = [me, weak] {
            if (!me) return;
            release(me->admobRewardedAd, weak);
            if (me->UsePreLoadRewarded) me->RequestAdMobRewarded();
        };
    });
}

void AdsManager::RequestAdMobRewardedInterstitial() {
    engine::Ref<AdsManager> me = self();
    engine::AdMobSdk::current().load(
        AdFormat::RewardedInterstitial, admobRewardedInterstitialAdUnitId, [me](AdPtr ad, std::optional<engine::AdError> error) {
            if (!me) return;
            if (failed(error)) {
                EditorLogger::Log("AdMob Rewarded Interstitial Failed to Load: " + error->message);
                return;
            }
            me->admobRewardedInterstitialAd = ad;
            if (!ad) return;
            // Same hand-over as for the rewarded ad, but governed by this format's own preload
            // flag.
            if (!me->UsePreLoadRewardedInterstitial && me->AdYetToDisplayed) {
                me->startRoutine(me->afterRealSeconds(1.0f, &AdsManager::PerformAdCallAfterDelay));
            }
            const Weak weak = ad;
            ad->onAdFullScreenContentClosed = [me, weak] {
                if (!me) return;
                release(me->admobRewardedInterstitialAd, weak);
                if (me->UsePreLoadRewardedInterstitial) me->RequestAdMobRewardedInterstitial();
            };
        });
}

void AdsManager::RequestAdMobAppOpen() {
    engine::Ref<AdsManager> me = self();
    engine::AdMobSdk::current().load(AdFormat::AppOpen, admobAppOpenAdUnitId, [me](AdPtr ad, std::optional<engine::AdError> error) {
        if (!me) return;
        if (failed(error)) {
            EditorLogger::Log("AdMob App Open Ad Failed to Load: " + error->message + " (Code: " + std::to_string(error->code) + ")");
            return;
        }
        // Unlike the other formats, a null ad here leaves the slot untouched.
        if (!ad) return;
        me->CanShowAppOpenAfterDelay();
        me->admobAppOpenAd = ad;
        const Weak weak = ad;
        ad->onAdFullScreenContentClosed = [me, weak] {
            if (!me) return;
            release(me->admobAppOpenAd, weak);
            me->RequestAdMobAppOpen();
            // Brings back the banners that the impression handler below hid.
            me->ShowBannersAfterAppOpenAd();
            me->CanShowAppOpenAfterDelay();
        };
        ad->onAdFullScreenContentFailed = [](const engine::AdError& e) {
            EditorLogger::Log("AdMob App Open Ad Failed to Show: " + e.message + " (Code: " + std::to_string(e.code) + ")");
        };
        ad->onAdImpressionRecorded = [me] {
            if (!me) return;
            me->HideBannersOnAppOpenAd();
            me->CanShowAppOpenAfterDelay();
        };
        ad->onAdClicked = [] { EditorLogger::Log("AdMob App Open Ad was clicked."); };
    });
}

}  // namespace game

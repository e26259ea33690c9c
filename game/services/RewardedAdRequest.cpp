/*
 * Turns a button press into a rewarded-ad request and a granted reward into an event. Both request
 * operations end in the same grant(), reached through a callback that first checks the component
 * still exists. They differ in the ad format, and only Request() passes the interstitial fallback
 * setting on.
 */
#include "game/services/RewardedAdRequest.h"

#include "engine/core/Log.h"
#include "game/services/AdsManager.h"

namespace game {

// Counts before invoking, so a binding that reads rewardsGranted already sees this reward: 1
// during the first grant.
void RewardedAdRequest::grant() {
    ++rewardsGranted_;
    onRewarded.invoke(gameObject());
}

void RewardedAdRequest::Request() {
    AdsManager* ads = AdsManager::Instance();
    if (!ads) {
        engine::log::info("rewarded request skipped: there is no ad manager");
        return;
    }
    // The reward may come after this panel is gone; it then lands nowhere.
    const engine::Ref<RewardedAdRequest> self(this);
    ads->ShowRewardedWithLoading(
        [self] {
            if (self) self->grant();
        },
        CanShowInterstitialOnFallBack);
}

void RewardedAdRequest::RequestRewardedInterstitial() {
    AdsManager* ads = AdsManager::Instance();
    if (!ads) return;
    const engine::Ref<RewardedAdRequest> self(this);
    ads->ShowAdRewardedInterstitialWithLoading([self] {
        if (self) self->grant();
    });
}

void RewardedAdRequest::reflect(engine::TypeBuilder<RewardedAdRequest>& b) {
    b.field("CanShowInterstitialOnFallBack", &RewardedAdRequest::CanShowInterstitialOnFallBack)
        .readOnly("rewardsGranted", &RewardedAdRequest::rewardsGranted)
        .op("Request", &RewardedAdRequest::Request)
        .op("RequestRewardedInterstitial", &RewardedAdRequest::RequestRewardedInterstitial);
}

}  // namespace game

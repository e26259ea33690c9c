#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Registry.h"
#include "engine/ui/UiEvent.h"

namespace game {

// A rewarded-ad offer on a panel: a button bound to Request() asks the ad manager for a
// rewarded ad, and the reward, once granted, runs the onRewarded bindings the scene
// wired and is counted. Without an ad manager the request does nothing.
class RewardedAdRequest : public engine::Component {
public:
    bool CanShowInterstitialOnFallBack = true;
    engine::UiEvent<> onRewarded;

    void Request();
    void RequestRewardedInterstitial();
    int32_t rewardsGranted() const { return rewardsGranted_; }

    static void reflect(engine::TypeBuilder<RewardedAdRequest>& b);

private:
    void grant();
    int32_t rewardsGranted_ = 0;
};

}  // namespace game

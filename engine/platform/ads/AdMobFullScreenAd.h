#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/platform/ads/AdError.h"
#include "engine/platform/ads/AdMobTypes.h"
#include "engine/platform/ads/AdSimulation.h"

namespace engine {

// One loaded full-screen ad of the first network (interstitial, rewarded, rewarded
// interstitial or app open). It can be shown once; its events are raised on the main
// thread. Whoever holds it assigns the handlers it needs before showing it.
class AdMobFullScreenAd : public std::enable_shared_from_this<AdMobFullScreenAd> {
public:
    explicit AdMobFullScreenAd(AdCreative creative) : creative_(std::move(creative)) {}

    AdFormat format() const { return creative_.format; }
    const std::string& adUnitId() const { return creative_.adUnit; }
    // Not shown yet and not destroyed.
    bool canShowAd() const { return !shown_ && !destroyed_; }
    bool destroyed() const { return destroyed_; }

    // Shows it; a rewarded format hands the reward to `onUserEarnedReward` when the
    // player watches to the end. Showing it a second time, or after destroy(), raises
    // onAdFullScreenContentFailed instead.
    void show(std::function<void(const AdMobReward&)> onUserEarnedReward = {});
    // Releases it: no event of it is raised any more.
    void destroy();

    std::function<void()> onAdFullScreenContentOpened;
    std::function<void()> onAdFullScreenContentClosed;
    std::function<void(const AdError&)> onAdFullScreenContentFailed;
    std::function<void()> onAdImpressionRecorded;
    std::function<void()> onAdClicked;
    std::function<void(const AdValue&)> onAdPaid;

private:
    AdCreative creative_;
    bool shown_ = false;
    bool destroyed_ = false;
};

}  // namespace engine

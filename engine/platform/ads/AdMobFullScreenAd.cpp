/*
 * Presents a loaded full-screen ad through AdSimulation and turns its opened, rewarded and closed
 * steps into the ad's events. The callbacks hold the ad weakly, so it must be owned by a
 * shared_ptr and kept by its holder until it closes, or the remaining events and the reward are
 * lost.
 */
#include "engine/platform/ads/AdMobFullScreenAd.h"

#include <cmath>

namespace engine {

void AdMobFullScreenAd::show(std::function<void(const AdMobReward&)> onUserEarnedReward) {
    AdSimulation& sim = AdSimulation::current();
    std::weak_ptr<AdMobFullScreenAd> self = weak_from_this();
    if (!canShowAd()) {
        const AdError e{destroyed_ ? 3 : 1, destroyed_ ? "The ad has been destroyed." : "The ad has already been shown."};
        sim.deliverLater(0.0, [self, e] {
            auto ad = self.lock();
            if (ad && !ad->destroyed_ && ad->onAdFullScreenContentFailed) ad->onAdFullScreenContentFailed(e);
        });
        return;
    }
    // Set before presenting, so a second show() is refused even while the first is on screen.
    shown_ = true;
    AdSimulation::Presentation p;
    p.opened = [self] {
        auto ad = self.lock();
        if (!ad || ad->destroyed_) return;
        if (ad->onAdFullScreenContentOpened) ad->onAdFullScreenContentOpened();
        if (ad->onAdImpressionRecorded) ad->onAdImpressionRecorded();
        // The handlers above may have called destroy(), so the flag is read again. Revenue of 0.02
        // USD is reported as 20000 micros.
        if (ad && !ad->destroyed_ && ad->onAdPaid) {
            ad->onAdPaid(AdValue{static_cast<int64_t>(std::llround(ad->creative_.revenueUsd * 1e6)), "USD"});
        }
    };
    p.rewarded = [self, reward = std::move(onUserEarnedReward)] {
        auto ad = self.lock();
        if (ad && !ad->destroyed_ && reward) reward(AdMobReward{});
    };
    p.closed = [self] {
        auto ad = self.lock();
        if (ad && !ad->destroyed_ && ad->onAdFullScreenContentClosed) ad->onAdFullScreenContentClosed();
    };
    sim.present(creative_, "", std::move(p));
}

void AdMobFullScreenAd::destroy() { destroyed_ = true; }

}  // namespace engine

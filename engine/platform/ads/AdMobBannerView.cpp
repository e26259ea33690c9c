/*
 * Keeps a banner's own state and copies it into a slot of AdSimulation that the constructor adds.
 * Changes are made to the members first, then sync() passes them on. A successful load arms one
 * pending impression, which is paid once the ad is both loaded and visible, whichever comes last.
 * Callbacks handed to the simulation carry a weak copy of alive_, so they do nothing once the view
 * is gone.
 */
#include "engine/platform/ads/AdMobBannerView.h"

#include <cmath>

#include "engine/core/Runtime.h"
#include "engine/platform/ads/AdSimulation.h"

namespace engine {

AdMobBannerView::AdMobBannerView(std::string adUnitId, AdMobAdSize size, AdPosition position)
    : adUnitId_(std::move(adUnitId)), size_(size), position_(position) {
    BannerSlot slot;
    slot.network = AdNetwork::AdMob;
    slot.format = size_.format();
    slot.adUnit = adUnitId_;
    slot.position = position_;
    slot.fullWidth = size_.fullWidth;
    slot_ = AdSimulation::current().addBanner(slot);
    sync();
}

AdMobBannerView::~AdMobBannerView() { destroy(); }

void AdMobBannerView::sync() {
    if (BannerSlot* s = AdSimulation::current().banner(slot_)) {
        s->position = position_;
        s->loaded = loaded_ && !destroyed_;
        s->visible = visible_ && !destroyed_;
    }
}

void AdMobBannerView::loadAd() {
    if (destroyed_) return;
    std::weak_ptr<char> alive = alive_;
    AdSimulation::current().requestLoad(AdNetwork::AdMob, size_.format(), adUnitId_,
                                        [this, alive](const AdLoadResult& r) {
                                            if (alive.expired() || destroyed_) return;
                                            // A failed reload leaves loaded_ and the slot
                                            // untouched, so an ad already on screen stays there.
                                            if (!r.ok()) {
                                                if (onBannerAdLoadFailed) onBannerAdLoadFailed(r.error);
                                                return;
                                            }
                                            loaded_ = true;
                                            impressionPending_ = true;
                                            revenueUsd_ = r.creative->revenueUsd;
                                            sync();
                                            if (onBannerAdLoaded) onBannerAdLoaded();
                                            // The handler just called may have deleted this view,
                                            // so the token is tested before any member is touched.
                                            if (!alive.expired()) impressionIfOnScreen();
                                        });
}

void AdMobBannerView::impressionIfOnScreen() {
    if (!impressionPending_ || !loaded_ || !visible_ || destroyed_) return;
    // Cleared before the payment is queued, so hiding and showing again cannot charge the same ad
    // twice; the next successful load arms it again.
    impressionPending_ = false;
    // Revenue of 0.0125 USD becomes 12500 micros.
    const AdValue value{static_cast<int64_t>(std::llround(revenueUsd_ * 1e6)), "USD"};
    std::weak_ptr<char> alive = alive_;
    AdSimulation::current().deliverLater(0.0, [this, alive, value] {
        if (!alive.expired() && !destroyed_ && onAdPaid) onAdPaid(value);
    });
}

void AdMobBannerView::show() {
    if (destroyed_) return;
    visible_ = true;
    sync();
    impressionIfOnScreen();
}

void AdMobBannerView::hide() {
    if (destroyed_) return;
    visible_ = false;
    sync();
}

void AdMobBannerView::setPosition(AdPosition position) {
    position_ = position;
    sync();
}

void AdMobBannerView::destroy() {
    if (destroyed_) return;
    destroyed_ = true;
    // The view may outlive the run, so the slot is updated only when a runtime is current and has
    // the simulation. The slot is not removed, only marked unloaded and hidden.
    if (Runtime* rt = Runtime::currentOrNull()) {
        if (rt->findService<AdSimulation>()) sync();
    }
}

}  // namespace engine

#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/platform/ads/AdError.h"
#include "engine/platform/ads/AdMobTypes.h"

namespace engine {

// A banner or medium-rectangle view of the first network. It is visible from its
// creation (its ad appears once loaded) until hidden; each loadAd() asks for a new ad,
// and the first time a loaded ad is on screen it is paid for. Events arrive on the main
// thread; the view is drawn by the window through AdScreen.
class AdMobBannerView {
public:
    AdMobBannerView(std::string adUnitId, AdMobAdSize size, AdPosition position);
    ~AdMobBannerView();
    AdMobBannerView(const AdMobBannerView&) = delete;
    AdMobBannerView& operator=(const AdMobBannerView&) = delete;

    void loadAd();
    void show();
    void hide();
    void setPosition(AdPosition position);
    // Takes the view off the screen for good.
    void destroy();

    const std::string& adUnitId() const { return adUnitId_; }
    AdMobAdSize size() const { return size_; }
    AdPosition position() const { return position_; }
    bool visible() const { return visible_; }
    bool loaded() const { return loaded_; }

    std::function<void()> onBannerAdLoaded;
    std::function<void(const AdError&)> onBannerAdLoadFailed;
    std::function<void(const AdValue&)> onAdPaid;

private:
    void sync();
    void impressionIfOnScreen();

    std::string adUnitId_;
    AdMobAdSize size_;
    AdPosition position_;
    uint64_t slot_ = 0;
    bool visible_ = true;
    bool loaded_ = false;
    bool destroyed_ = false;
    bool impressionPending_ = false;
    double revenueUsd_ = 0.0;
    std::shared_ptr<char> alive_ = std::make_shared<char>();
};

}  // namespace engine

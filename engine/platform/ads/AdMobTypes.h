#pragma once

#include <cstdint>
#include <string>

#include "engine/platform/ads/AdKinds.h"

namespace engine {

// What one paid impression of the first network earned, in millionths of the currency.
struct AdValue {
    int64_t valueMicros = 0;
    std::string currencyCode = "USD";
};

// The reward a rewarded format grants when its countdown ends.
struct AdMobReward {
    std::string type = "reward";
    double amount = 1.0;
};

// The size of a banner view: the 320×50 banner, the 300×250 medium rectangle, or a banner
// as wide as the screen.
struct AdMobAdSize {
    int width = 320;
    int height = 50;
    bool fullWidth = false;

    static AdMobAdSize banner() { return {320, 50, false}; }
    static AdMobAdSize mediumRectangle() { return {300, 250, false}; }
    static AdMobAdSize fullWidthBanner() { return {0, 50, true}; }
    AdFormat format() const { return height == 250 ? AdFormat::MRec : AdFormat::Banner; }
};

}  // namespace engine

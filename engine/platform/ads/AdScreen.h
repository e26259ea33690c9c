#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/ui/Rect.h"

namespace engine {

// What the window draws of the simulated ads, and how the player answers them. Read it
// every frame from the running runtime; everything is empty while no ad is up.
//
// A full-screen ad is a stand-in panel naming its network, format and ad unit, with its
// countdown and a close button; a rewarded ad has earned its reward once the countdown
// reached zero, so closing it earlier forfeits the reward. Several may be up at once
// (the last one is on top). Banners and medium rectangles are labelled rectangles.
class AdScreen {
public:
    struct FullScreenAd {
        uint64_t id = 0;
        std::string network;  // "AdMob", "MAX"
        std::string format;   // "interstitial", "rewarded", …
        std::string adUnit;
        bool testAd = false;
        double secondsLeft = 0.0;
        bool rewardEarned = false;
    };
    struct Banner {
        std::string network;
        std::string format;   // "banner", "mrec"
        std::string adUnit;
        Rect rect;            // screen pixels, origin at the bottom-left corner

        // The corner nearest the screen's top-left, counted from there (as a window draws).
        glm::vec2 topLeft(float screenHeight) const { return {rect.min.x, screenHeight - rect.max().y}; }
    };
    struct Dialog {
        uint64_t id = 0;
        std::string network;
        std::string title;
    };

    static std::vector<FullScreenAd> fullScreenAds();
    // The visible, loaded views laid out on a screen of `screenPixels`, each in the
    // corner or edge its position names. One point of the networks' sizes is a pixel of
    // a 1280×720 screen and grows and shrinks with the window as the UI canvas does, so
    // an ad keeps the share of the screen the HUD leaves free for it at any size.
    static std::vector<Banner> banners(glm::vec2 screenPixels);
    // The screen the point sizes are given for.
    static constexpr glm::vec2 kReferenceScreen{1280.0f, 720.0f};
    static std::vector<Dialog> dialogs();

    static void close(uint64_t adId);
    static void answer(uint64_t dialogId, bool agree);
    // The window turns this off: ads and dialogs then wait for the player instead of
    // ending by themselves after their countdown.
    static void setAutoClose(bool on);
};

}  // namespace engine

/*
 * Turns the state of the running AdSimulation into plain copies a window can draw, and carries the
 * player's close and answer back by id. Nothing is kept here: each call finds the simulation
 * afresh through the current runtime. With no runtime the reads return empty lists and the
 * commands do nothing.
 */
#include "engine/platform/ads/AdScreen.h"

#include <algorithm>

#include "engine/core/Runtime.h"
#include "engine/platform/ads/AdSimulation.h"
#include "engine/ui/CanvasScaler.h"

namespace engine {

namespace {
AdSimulation* simulation() {
    Runtime* rt = Runtime::currentOrNull();
    return rt ? &rt->service<AdSimulation>() : nullptr;
}
}  // namespace

std::vector<AdScreen::FullScreenAd> AdScreen::fullScreenAds() {
    std::vector<FullScreenAd> out;
    AdSimulation* sim = simulation();
    if (!sim) return out;
    for (const ShownAd& s : sim->shownAds()) {
        FullScreenAd a;
        a.id = s.id;
        a.network = std::string(adNetworkTitle(s.creative.network));
        a.format = std::string(adFormatWord(s.creative.format));
        a.adUnit = s.creative.adUnit;
        a.testAd = s.creative.testAd;
        // With auto-close off an ad outlasts its countdown, so the difference can go negative:
        // shown at 10 for 1 second, it gives 0.6 at 10.4 and 0 at 12.
        a.secondsLeft = std::max(0.0, s.shownAt + s.duration - sim->now());
        a.rewardEarned = s.rewardEarned;
        out.push_back(std::move(a));
    }
    return out;
}

std::vector<AdScreen::Banner> AdScreen::banners(glm::vec2 screen) {
    std::vector<Banner> out;
    AdSimulation* sim = simulation();
    if (!sim) return out;
    const float point = CanvasScaler(kReferenceScreen, screen).scale();
    for (const BannerSlot& s : sim->banners()) {
        if (!s.loaded || !s.visible) continue;
        glm::vec2 size = adSizeDp(s.format, s.fullWidth) * point;
        if (s.fullWidth) size.x = screen.x;
        const glm::vec2 anchor = adPositionAnchor(s.position);
        Banner b;
        b.network = std::string(adNetworkTitle(s.network));
        b.format = std::string(adFormatWord(s.format));
        b.adUnit = s.adUnit;
        b.rect.size = size;
        // The anchor is a share of the free space: with (0.5, 1) a 320×50 view on 1280×720 starts
        // at (480, 670), top centre since y grows upwards. A full-width view leaves no free x.
        b.rect.min = (screen - size) * anchor;
        out.push_back(std::move(b));
    }
    return out;
}

std::vector<AdScreen::Dialog> AdScreen::dialogs() {
    std::vector<Dialog> out;
    AdSimulation* sim = simulation();
    if (!sim) return out;
    for (const ShownDialog& d : sim->dialogs()) {
        out.push_back(Dialog{d.id, std::string(adNetworkTitle(d.network)), d.title});
    }
    return out;
}

void AdScreen::close(uint64_t adId) {
    if (AdSimulation* sim = simulation()) sim->close(adId);
}

void AdScreen::answer(uint64_t dialogId, bool agree) {
    if (AdSimulation* sim = simulation()) sim->answer(dialogId, agree);
}

void AdScreen::setAutoClose(bool on) {
    if (AdSimulation* sim = simulation()) sim->setAutoClose(on);
}

}  // namespace engine

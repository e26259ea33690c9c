/*
 * Draws simulated ad views through ImGui and turns clicks on them into answers to AdScreen, which
 * holds the ads, banners and dialogs. Input handling and drawing work from the same boxes and the
 * same precedence: a full-screen ad comes before a consent dialog, and the last entry of each list
 * is the one on top. Input handling also strips the events the views use up from the caller's
 * list, so it has to run before the game reads that list.
 */
#include "engine/render/AdOverlay.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <imgui.h>

#include "engine/platform/ads/AdScreen.h"

namespace engine {

namespace {

ImVec2 im(glm::vec2 v) { return ImVec2(v.x, v.y); }

// GetColorU32 also multiplies in the current ImGui style's alpha, so an ImGui context must exist.
ImU32 rgba(float r, float g, float b, float a = 1.0f) { return ImGui::GetColorU32(ImVec4(r, g, b, a)); }

// The match is a case-sensitive search within the format text, so a "rewarded interstitial" would
// count as rewarded. Every format without the word waits for its countdown.
bool interstitialLike(const AdScreen::FullScreenAd& a) { return a.format.find("rewarded") == std::string::npos; }

// An interstitial can be closed once its countdown ran out; a rewarded ad at any time,
// but closing it early forfeits the reward.
bool closable(const AdScreen::FullScreenAd& a) { return !interstitialLike(a) || a.secondsLeft <= 0.0; }

// The huge maximum width and zero wrap width measure the text as unbroken. Text measuring 200 by
// 40 centred on (500, 300) starts at (400, 280).
void centredText(ImDrawList& list, ImFont* font, float px, glm::vec2 centre, ImU32 colour, const std::string& text) {
    const ImVec2 size = font->CalcTextSizeA(px, 1e9f, 0.0f, text.c_str());
    list.AddText(font, px, ImVec2(centre.x - size.x * 0.5f, centre.y - size.y * 0.5f), colour, text.c_str());
}

AdOverlay::Box windowBox(const AdScreen::Banner& b, glm::vec2 w) {
    const glm::vec2 min = b.topLeft(w.y);
    return {min, min + b.rect.size};
}

}  // namespace

AdOverlay::Layout AdOverlay::layout(glm::vec2 w) {
    // Sizes are written for a window 1080 pixels high and scale with height, down to 0.4 at 432
    // pixels and below.
    const float unit = std::max(w.y / 1080.0f, 0.4f);
    Layout l;
    l.panel = {{0.0f, 0.0f}, w};
    const float c = 96.0f * unit, m = 28.0f * unit;
    // In a 1920x1080 window the close box spans x 1796 to 1892 and y 28 to 124.
    l.close = {{w.x - m - c, m}, {w.x - m, m + c}};
    // The dialog is 900 units wide, or less in a narrow window to leave 20 units on each side. At
    // 1920x1080 it runs from (510, 330) to (1410, 750).
    const glm::vec2 d(std::min(w.x - 40.0f * unit, 900.0f * unit), 420.0f * unit);
    l.dialog = {(w - d) * 0.5f, (w + d) * 0.5f};
    const glm::vec2 b(300.0f * unit, 90.0f * unit);
    // Both buttons sit 40 units above the dialog's bottom edge, 20 units either side of the
    // window's middle. At 1920x1080 they span y 620 to 710, decline from x 640 to 940 and agree
    // from 980 to 1280.
    const float by = l.dialog.max.y - 40.0f * unit - b.y;
    l.decline = {{w.x * 0.5f - 20.0f * unit - b.x, by}, {w.x * 0.5f - 20.0f * unit, by + b.y}};
    l.agree = {{w.x * 0.5f + 20.0f * unit, by}, {w.x * 0.5f + 20.0f * unit + b.x, by + b.y}};
    return l;
}

std::vector<AdOverlay::Box> AdOverlay::bannerBoxes(glm::vec2 w) {
    std::vector<Box> out;
    for (const AdScreen::Banner& b : AdScreen::banners(w)) out.push_back(windowBox(b, w));
    return out;
}

void AdOverlay::handle(std::vector<WindowEvent>& events, glm::vec2 window) {
    const auto ads = AdScreen::fullScreenAds();
    const auto dialogs = AdScreen::dialogs();
    if (ads.empty() && dialogs.empty()) {
        const std::vector<Box> banners = bannerBoxes(window);
        // A press of any mouse button is taken here, while the close and consent buttons below
        // answer only to Mouse0.
        std::erase_if(events, [&banners](const WindowEvent& e) {
            if (e.type != WindowEvent::Type::MouseButton || !e.down) return false;
            return std::any_of(banners.begin(), banners.end(), [&e](const Box& b) { return b.contains(e.position); });
        });
        return;
    }
    const Layout l = layout(window);
    for (const WindowEvent& e : events) {
        if (e.type != WindowEvent::Type::MouseButton || !e.down || e.key != KeyCode::Mouse0) continue;
        // While an ad is up, a click that misses its close box, or comes before it may close, does
        // nothing; it never reaches a dialog underneath.
        if (!ads.empty()) {
            // The last one shown is on top.
            if (l.close.contains(e.position) && closable(ads.back())) AdScreen::close(ads.back().id);
        } else if (l.agree.contains(e.position)) {
            AdScreen::answer(dialogs.back().id, true);
        } else if (l.decline.contains(e.position)) {
            AdScreen::answer(dialogs.back().id, false);
        }
        // The first Mouse0 press ends the loop even when it hit no button.
        break;  // one answer per frame: the next view is judged on what the player then sees
    }
    // Done after the loop, which still needs the events, and whether or not a button was hit.
    // Event types not named here stay in the list.
    std::erase_if(events, [](const WindowEvent& e) {
        using T = WindowEvent::Type;
        return e.type == T::Key || e.type == T::Text || e.type == T::MouseButton || e.type == T::MouseMove ||
               e.type == T::Wheel || e.type == T::PadAxis;
    });
}

void AdOverlay::draw(ImDrawList& list, const FontSet& fonts, glm::vec2 w) const {
    const float unit = std::max(w.y / 1080.0f, 0.4f);
    for (const AdScreen::Banner& b : AdScreen::banners(w)) {
        const Box box = windowBox(b, w);
        // Opaque, as a network's view is: nothing of the game shows through it.
        list.AddRectFilled(im(box.min), im(box.max), rgba(0.96f, 0.96f, 0.9f));
        list.AddRect(im(box.min), im(box.max), rgba(0.55f, 0.55f, 0.5f), 0.0f, 0, 2.0f);
        // The label takes 32% of the box height within limits: at unit 1, a 100-pixel box gives 32
        // and a 250-pixel box is capped at 34. std::clamp needs its lower limit no greater than
        // its upper one; the 0.4 floor on unit ensures that, as 34 * 0.4 is 13.6, above 12.
        const float px = std::clamp((box.max.y - box.min.y) * 0.32f, 12.0f, 34.0f * unit);
        centredText(list, fonts.bold, px, (box.min + box.max) * 0.5f, rgba(0.2f, 0.2f, 0.25f),
                    "Test ad · " + b.network + " " + b.format);
    }
    const Layout l = layout(w);
    const auto ads = AdScreen::fullScreenAds();
    if (!ads.empty()) {
        const AdScreen::FullScreenAd& a = ads.back();
        // ImGui takes the corners clockwise from the upper left, so the first two colours form the
        // top edge and the last two the bottom.
        list.AddRectFilledMultiColor(im(l.panel.min), im(l.panel.max), rgba(0.09f, 0.12f, 0.22f), rgba(0.09f, 0.12f, 0.22f),
                                     rgba(0.18f, 0.08f, 0.2f), rgba(0.18f, 0.08f, 0.2f));
        centredText(list, fonts.bold, 96.0f * unit, w * glm::vec2(0.5f, 0.38f), rgba(1, 1, 1),
                    a.testAd ? "Test Ad" : "Advertisement");
        centredText(list, fonts.regular, 44.0f * unit, w * glm::vec2(0.5f, 0.5f), rgba(0.85f, 0.88f, 1.0f),
                    a.network + " · " + a.format);
        centredText(list, fonts.regular, 28.0f * unit, w * glm::vec2(0.5f, 0.57f), rgba(0.6f, 0.64f, 0.8f), a.adUnit);
        // Rounded up, so 0.2 s still reads as 1. For an interstitial, zero is reached exactly when
        // closable() turns true, so the waiting text goes as the close button appears.
        const int left = int(std::ceil(a.secondsLeft));
        std::string status;
        if (!interstitialLike(a)) {
            status = a.rewardEarned ? "Reward earned - close to collect" : "Reward in " + std::to_string(left) + " s";
        } else if (left > 0) {
            status = "You can close this ad in " + std::to_string(left) + " s";
        }
        if (!status.empty()) {
            centredText(list, fonts.bold, 40.0f * unit, w * glm::vec2(0.5f, 0.7f), rgba(1.0f, 0.85f, 0.35f), status);
        }
        // The same test as in handle(), so the cross is not shown while a click on it would be
        // ignored. The circle fits inside the square close box, whose corners take clicks too.
        if (closable(a)) {
            const glm::vec2 c = (l.close.min + l.close.max) * 0.5f;
            const float r = (l.close.max.x - l.close.min.x) * 0.5f;
            list.AddCircleFilled(im(c), r, rgba(0, 0, 0, 0.55f));
            const float k = r * 0.4f;
            list.AddLine(ImVec2(c.x - k, c.y - k), ImVec2(c.x + k, c.y + k), rgba(1, 1, 1), 5.0f * unit);
            list.AddLine(ImVec2(c.x - k, c.y + k), ImVec2(c.x + k, c.y - k), rgba(1, 1, 1), 5.0f * unit);
        }
        // Nothing of a waiting dialog is drawn until no full-screen ad is left.
        return;
    }
    const auto dialogs = AdScreen::dialogs();
    if (dialogs.empty()) return;
    const AdScreen::Dialog& d = dialogs.back();
    list.AddRectFilled(ImVec2(0, 0), im(w), rgba(0, 0, 0, 0.6f));
    list.AddRectFilled(im(l.dialog.min), im(l.dialog.max), rgba(0.98f, 0.98f, 0.99f), 18.0f * unit);
    // Title and network name are placed from the dialog's top edge, 80 and 150 units down; the
    // buttons begin 290 units down, clear of both.
    centredText(list, fonts.bold, 44.0f * unit, glm::vec2(w.x * 0.5f, l.dialog.min.y + 80.0f * unit), rgba(0.1f, 0.1f, 0.15f),
                d.title);
    centredText(list, fonts.regular, 30.0f * unit, glm::vec2(w.x * 0.5f, l.dialog.min.y + 150.0f * unit),
                rgba(0.35f, 0.35f, 0.42f), d.network);
    list.AddRectFilled(im(l.decline.min), im(l.decline.max), rgba(0.86f, 0.87f, 0.9f), 12.0f * unit);
    list.AddRectFilled(im(l.agree.min), im(l.agree.max), rgba(0.15f, 0.45f, 0.95f), 12.0f * unit);
    centredText(list, fonts.bold, 34.0f * unit, (l.decline.min + l.decline.max) * 0.5f, rgba(0.2f, 0.2f, 0.25f),
                "Do not consent");
    centredText(list, fonts.bold, 34.0f * unit, (l.agree.min + l.agree.max) * 0.5f, rgba(1, 1, 1), "Consent");
}

}  // namespace engine

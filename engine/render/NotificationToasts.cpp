/*
 * Keeps a short queue of timed message cards and paints them in a column at the top of the window.
 * Each frame, update drops expired cards and feeds new messages through show, which puts them at
 * the front; draw then walks the queue from front to back, moving down by each card's height. Both
 * must be given times from the same clock, since a card stores the moment it ends.
 */
#include "engine/render/NotificationToasts.h"

#include <algorithm>

#include <imgui.h>

#include "engine/core/Runtime.h"
#include "engine/platform/LocalNotifications.h"
#include "engine/platform/ads/AdScreen.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/CanvasScaler.h"

namespace engine {

namespace {
// The strip along the top of the screen a top banner may take, in points of the ads'
// reference screen: cards start below it so neither hides the other.
constexpr float kTopBannerStrip = 56.0f;
}  // namespace

// The strip scales with the ads' reference screen, but the gap below it scales with window height,
// as the cards do: 8 pixels at 1080, never under 4.
float NotificationToasts::firstCardTop(glm::vec2 window) {
    const float point = CanvasScaler(AdScreen::kReferenceScreen, window).scale();
    return kTopBannerStrip * point + 8.0f * std::max(window.y / 1080.0f, 0.5f);
}

void NotificationToasts::update(Runtime& rt, double now) {
    std::erase_if(toasts_, [now](const Toast& t) { return t.until <= now; });
    if (SettingsStore* store = rt.store()) {
        for (std::string& line : store->takeNotices()) show("Saving", std::move(line), now);
    }
    LocalNotifications* service = rt.findService<LocalNotifications>();
    if (!service) return;
    for (LocalNotification& n : service->takeDelivered()) show(std::move(n.title), std::move(n.text), now);
}

// A card past the limit pushes out the one added longest ago, even if its time isn't up.
void NotificationToasts::show(std::string title, std::string text, double now, double seconds) {
    toasts_.push_front(Toast{std::move(title), std::move(text), now + seconds});
    while (toasts_.size() > kMostShown) toasts_.pop_back();
}

void NotificationToasts::draw(ImDrawList& list, const FontSet& fonts, glm::vec2 window, double now) const {
    const float unit = std::max(window.y / 1080.0f, 0.5f);
    // At a height of 1080 the card is 760 wide, or the window less 40 when that is narrower.
    const float width = std::min(window.x - 40.0f * unit, 760.0f * unit);
    const float titlePx = 30.0f * unit, textPx = 26.0f * unit, pad = 16.0f * unit;
    float y = firstCardTop(window);
    for (const Toast& t : toasts_) {
        // Fades out over its last half second.
        const float alpha = float(std::clamp((t.until - now) / 0.5, 0.0, 1.0));
        // Measured with the same font, size and wrap width as the AddText below, so the card's
        // height fits the wrapped lines.
        const ImVec2 textSize = fonts.regular->CalcTextSizeA(textPx, 1e9f, width - 2 * pad, t.text.c_str());
        const float height = pad * 2 + titlePx * 1.2f + textSize.y;
        const ImVec2 a((window.x - width) * 0.5f, y), b(a.x + width, y + height);
        list.AddRectFilled(a, b, ImGui::GetColorU32(ImVec4(0.97f, 0.97f, 0.98f, 0.95f * alpha)), 14.0f * unit);
        list.AddText(fonts.bold, titlePx, ImVec2(a.x + pad, a.y + pad), ImGui::GetColorU32(ImVec4(0.1f, 0.1f, 0.12f, alpha)),
                     t.title.c_str());
        list.AddText(fonts.regular, textPx, ImVec2(a.x + pad, a.y + pad + titlePx * 1.2f),
                     ImGui::GetColorU32(ImVec4(0.25f, 0.25f, 0.3f, alpha)), t.text.c_str(), nullptr, width - 2 * pad);
        y = b.y + 10.0f * unit;
    }
}

}  // namespace engine

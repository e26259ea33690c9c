/*
 * Measures where UI elements and ads land on a fixed-size reference screen and compares the
 * resulting pixel boxes. Both lookups collect the drawn state afresh when called, so a box
 * describes that moment and does not follow later changes. Corners are ordered before a box is
 * returned, which the comparisons rely on.
 */
#include "app/headless/screen/ReferenceScreen.h"

#include <cmath>

#include <glm/common.hpp>

#include "app/headless/scenario/Literals.h"
#include "engine/core/Runtime.h"
#include "engine/platform/ads/AdScreen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiFrame.h"

namespace frontend {

namespace {

// A layout measured in floats: a hair's difference is no difference.
constexpr float kSlack = 0.01f;

}  // namespace

bool ReferenceScreen::Box::within(const Box& outer) const {
    // The slack loosens the test here: an outer span of 0 to 100 accepts -0.005 to 100.005.
    return min.x >= outer.min.x - kSlack && min.y >= outer.min.y - kSlack && max.x <= outer.max.x + kSlack &&
           max.y <= outer.max.y + kSlack;
}

bool ReferenceScreen::Box::overlaps(const Box& other) const {
    // Here the slack tightens the test. Against a box ending at x 100, a neighbour starting at
    // 99.995 does not overlap, while one starting at 99 does if the y spans also meet.
    return min.x < other.max.x - kSlack && other.min.x < max.x - kSlack && min.y < other.max.y - kSlack &&
           other.min.y < max.y - kSlack;
}

std::string ReferenceScreen::Box::describe() const {
    // Tenths of a pixel: a scaled layout's float noise would only blur the message.
    const auto px = [](float v) { return literals::formatFloat(std::round(v * 10.0f) / 10.0f); };
    return "x " + px(min.x) + " y " + px(min.y) + " w " + px(max.x - min.x) + " h " + px(max.y - min.y);
}

ReferenceScreen::ReferenceScreen(engine::Runtime& rt) : rt_(rt) {}

std::optional<ReferenceScreen::Box> ReferenceScreen::element(const engine::GameObject& object) const {
    const engine::UiFrame frame =
        engine::UiFrame::collect(rt_.findObjectsOfType<engine::Canvas>(), engine::AdScreen::kReferenceScreen);
    const engine::UiElement* e = frame.find(&object);
    if (!e) return std::nullopt;
    // The canvas index belongs to this frame's own list, so element and scaler must come from the
    // same collect() call.
    const engine::CanvasScaler& s = frame.canvases[e->canvas].scaler;
    const glm::vec2 a = s.topLeft(e->rect), b = s.bottomRight(e->rect);
    // A rectangle with a negative size still covers the span between its corners.
    return Box{glm::min(a, b), glm::max(a, b)};
}

std::vector<ReferenceScreen::Box> ReferenceScreen::ads(engine::AdFormat format, engine::AdNetwork network) {
    const glm::vec2 screen = engine::AdScreen::kReferenceScreen;
    std::vector<Box> out;
    for (const engine::AdScreen::Banner& b : engine::AdScreen::banners(screen)) {
        // Drawn banners carry words, not enums, so both sides are compared as text. Several can
        // match; no match gives an empty vector.
        if (b.format != engine::adFormatWord(format) || b.network != engine::adNetworkTitle(network)) continue;
        const glm::vec2 min = b.topLeft(screen.y);
        out.push_back(Box{min, min + b.rect.size});
    }
    return out;
}

}  // namespace frontend

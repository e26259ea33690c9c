/*
 * Finds what lies under the pointer by walking the frame's elements from last to first, the
 * reverse of painting. Covers are tested first, in window pixels; elements are tested in the
 * layout units of their own canvas. The first match settles the answer, and its ancestors are then
 * searched for a control.
 */
#include "engine/render/UiHitTest.h"

#include <glm/common.hpp>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"

namespace engine {

namespace {

Selectable* enabledControl(const GameObject& o) {
    for (const auto& c : o.components()) {
        auto* s = dynamic_cast<Selectable*>(c.get());
        if (s && s->enabled() && !s->isDestroyed()) return s;
    }
    return nullptr;
}

bool takesHits(const GameObject& o) {
    if (enabledControl(o)) return true;
    const Image* img = o.getComponent<Image>();
    return img && img->enabled() && img->raycastTarget;
}

}  // namespace

// Sorting the corners lets a negative size work: a min of 10 with size -4 covers 6 to 10.
bool contains(const Rect& r, glm::vec2 p) {
    const glm::vec2 lo = glm::min(r.min, r.max()), hi = glm::max(r.min, r.max());
    return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y;
}

std::optional<UiHit> hitTest(const UiFrame& frame, glm::vec2 windowPixel) {
    for (const UiFrame::Cover& c : frame.covers) {
        const glm::vec2 p = windowPixel;
        if (p.x >= c.min.x && p.x < c.max.x && p.y >= c.min.y && p.y < c.max.y) return std::nullopt;
    }
    for (auto it = frame.elements.rbegin(); it != frame.elements.rend(); ++it) {
        const UiElement& e = *it;
        if (!e.raycasts || !takesHits(*e.object)) continue;
        const glm::vec2 p = frame.canvases[e.canvas].scaler.toLayout(windowPixel);
        if (!contains(e.rect, p)) continue;
        UiHit hit{&e, nullptr};
        for (GameObject* o = e.object; o && !hit.control; o = o->parent()) {
            hit.control = enabledControl(*o);
            // The canvas object itself is still checked, but the climb stops there, so controls
            // outside this canvas cannot take its clicks.
            if (o->getComponent<Canvas>() == frame.canvases[e.canvas].canvas) break;
        }
        return hit;
    }
    return std::nullopt;
}

}  // namespace engine

/*
 * Resolves anchored layout into absolute rectangles: layoutRect() collects the ancestors, picks
 * the starting area and applies rectIn() at each level down to the object itself.
 */
#include "engine/ui/RectTransform.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

namespace engine {

// With both anchors and the pivot at 0.5, sizeDelta 100 and a 1920×1080 parent at the origin, lo
// and hi are both (960, 540), the size is 100×100 and min is (910, 490).
Rect RectTransform::rectIn(const Rect& parent) const {
    const glm::vec2 lo = parent.min + parent.size * anchorMin;
    const glm::vec2 hi = parent.min + parent.size * anchorMax;
    const glm::vec2 size = (hi - lo) + sizeDelta;
    const glm::vec2 pivotSpot = lo + (hi - lo) * pivot + anchoredPosition;
    return Rect{pivotSpot - size * pivot, size};
}

Rect RectTransform::layoutRect() const {
    const GameObject* self = gameObject();
    if (!self) return rectIn(Rect{glm::vec2(0.0f), Canvas::kDefaultReferenceResolution});

    std::vector<const GameObject*> chain;  // self first, root last
    for (const GameObject* o = self; o; o = o->parent()) chain.push_back(o);

    // A nested canvas is laid out like any other child; only the outermost one sets the area.
    size_t base = chain.size();
    for (size_t i = 0; i < chain.size(); ++i) {
        // No break here: the chain runs towards the root, so the last canvas found is the
        // outermost.
        if (chain[i]->getComponent<Canvas>()) base = i;
    }
    Rect r{glm::vec2(0.0f), Canvas::kDefaultReferenceResolution};
    if (base < chain.size()) r = chain[base]->getComponent<Canvas>()->layoutArea();
    // Starts just below the canvas, whose own RectTransform is not applied. Without a canvas, base
    // is the chain's length and the root is included.
    for (size_t i = base; i-- > 0;) {
        if (const auto* rt = chain[i]->getComponent<RectTransform>()) r = rt->rectIn(r);
    }
    return r;
}

void RectTransform::reflect(TypeBuilder<RectTransform>& b) {
    b.field("anchorMin", &RectTransform::anchorMin)
        .field("anchorMax", &RectTransform::anchorMax)
        .field("pivot", &RectTransform::pivot)
        .field("anchoredPosition", &RectTransform::anchoredPosition)
        .field("sizeDelta", &RectTransform::sizeDelta);
}

}  // namespace engine

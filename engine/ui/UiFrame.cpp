/*
 * Flattens the screen canvases into one list of elements, stored in paint order. collect() filters
 * and sorts the canvases, then Walk descends each one depth first, appending a parent before its
 * children. Rectangle, opacity and group flags travel down by value, so what one branch changes
 * never reaches its siblings.
 */
#include "engine/ui/UiFrame.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiQuery.h"

namespace engine {

namespace {

struct Walk {
    UiFrame& frame;
    size_t canvas;

    // The canvas's own rectangle is the whole canvas area, whatever its RectTransform says.
    void visit(GameObject& o, const Rect& parentRect, float alpha, bool interactable, bool raycasts, bool isRoot) {
        // Returning before the children are reached leaves out the whole subtree.
        if (!o.activeInHierarchy()) return;
        UiElement e;
        e.object = &o;
        const auto* rt = o.getComponent<RectTransform>();
        e.rect = (rt && !isRoot) ? rt->rectIn(parentRect) : parentRect;
        if (const auto* g = o.getComponent<CanvasGroup>(); g && g->enabled()) {
            // Opacities multiply down the tree: a group at 0.5 inside another at 0.5 gives 0.25.
            alpha *= std::clamp(g->alpha, 0.0f, 1.0f);
            interactable = interactable && g->interactable;
            raycasts = raycasts && g->blocksRaycasts;
        }
        e.alpha = alpha;
        e.interactable = interactable;
        e.raycasts = raycasts;
        e.canvas = canvas;
        frame.elements.push_back(e);
        for (const auto& child : o.children()) visit(*child, e.rect, alpha, interactable, raycasts, false);
    }
};

}  // namespace

UiFrame UiFrame::collect(const std::vector<Canvas*>& all, glm::vec2 windowPixels) {
    std::vector<Canvas*> roots;
    for (Canvas* c : all) {
        GameObject* o = c ? c->gameObject() : nullptr;
        if (!o || !c->isActiveAndEnabled() || c->renderMode == Canvas::RenderMode::World) continue;
        // A nested canvas is skipped as a root; its objects are reached by the walk of the
        // outermost one.
        if (canvasOf(*o) != c) continue;
        roots.push_back(c);
    }
    // Stable, so canvases with equal sortingOrder keep the caller's order.
    std::stable_sort(roots.begin(), roots.end(), [](const Canvas* a, const Canvas* b) {
        const bool overlayA = a->renderMode == Canvas::RenderMode::ScreenOverlay;
        const bool overlayB = b->renderMode == Canvas::RenderMode::ScreenOverlay;
        if (overlayA != overlayB) return !overlayA;
        return a->sortingOrder < b->sortingOrder;
    });
    UiFrame frame;
    for (Canvas* c : roots) {
        frame.canvases.push_back(UiCanvasView{c, CanvasScaler(c->referenceResolution, windowPixels)});
        // An index stays valid when a later push_back moves the vector's storage; a pointer would
        // not.
        Walk walk{frame, frame.canvases.size() - 1};
        walk.visit(*c->gameObject(), frame.canvases.back().scaler.area(), 1.0f, true, true, true);
    }
    return frame;
}

// The result points into `elements`, so it dangles once that vector is changed or destroyed.
const UiElement* UiFrame::find(const GameObject* object) const {
    for (const UiElement& e : elements) {
        if (e.object == object) return &e;
    }
    return nullptr;
}

}  // namespace engine

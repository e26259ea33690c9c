/*
 * Combines the enabled groups on an object and its parent chain, walking the chain afresh on every
 * call.
 */
#include "engine/ui/CanvasGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"

namespace engine {

namespace {
// Goes from `o` itself up to the root and stops at the first enabled group that `allows` rejects.
// With no enabled group at all the answer is true.
template <class Fn>
bool everyGroup(const GameObject& o, Fn allows) {
    for (const GameObject* p = &o; p; p = p->parent()) {
        for (const CanvasGroup* g : p->getComponents<CanvasGroup>()) {
            if (g->enabled() && !allows(*g)) return false;
        }
    }
    return true;
}
}  // namespace

bool CanvasGroup::groupsAllowInteraction(const GameObject& o) {
    return everyGroup(o, [](const CanvasGroup& g) { return g.interactable; });
}

bool CanvasGroup::groupsAllowRaycasts(const GameObject& o) {
    return everyGroup(o, [](const CanvasGroup& g) { return g.blocksRaycasts; });
}

// Each alpha is clamped before it is multiplied in, so a parent at 2 cannot brighten a child at
// 0.5: the result is 0.5, not 1.
float CanvasGroup::groupAlpha(const GameObject& o) {
    float a = 1.0f;
    for (const GameObject* p = &o; p; p = p->parent()) {
        for (const CanvasGroup* g : p->getComponents<CanvasGroup>()) {
            // A NaN alpha from a broken fade draws nothing rather than poisoning the product.
            if (g->enabled()) a *= std::isnan(g->alpha) ? 0.0f : std::clamp(g->alpha, 0.0f, 1.0f);
        }
    }
    return a;
}

void CanvasGroup::reflect(TypeBuilder<CanvasGroup>& b) {
    b.field("alpha", &CanvasGroup::alpha)
        .field("interactable", &CanvasGroup::interactable)
        .field("blocksRaycasts", &CanvasGroup::blocksRaycasts);
}

}  // namespace engine

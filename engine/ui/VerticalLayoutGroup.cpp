/*
 * Places children with a running offset that grows by height plus spacing, and only for children
 * that are arranged.
 */
#include "engine/ui/VerticalLayoutGroup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void VerticalLayoutGroup::arrange() {
    const GameObject* self = gameObject();
    if (!self) return;
    float top = paddingTop;  // from the group's top edge down to the next child's top edge
    for (size_t i = 0; i < self->childCount(); ++i) {
        const GameObject* child = self->child(i);
        auto* rt = child ? child->getComponent<RectTransform>() : nullptr;
        if (!rt || !child->activeSelf()) continue;
        rt->anchorMin.y = 1.0f;
        rt->anchorMax.y = 1.0f;
        const float height = rt->sizeDelta.y;
        // Converts a top edge into a pivot position. With top 10, height 40 and pivot 0.5, y is
        // -10 - 20 = -30; with spacing 5 the next top is 55.
        rt->anchoredPosition.y = -top - (1.0f - rt->pivot.y) * height;
        top += height + spacing;
    }
}

void VerticalLayoutGroup::reflect(TypeBuilder<VerticalLayoutGroup>& b) {
    b.field("paddingTop", &VerticalLayoutGroup::paddingTop)
        .field("spacing", &VerticalLayoutGroup::spacing)
        .op("Arrange", &VerticalLayoutGroup::arrange);
}

}  // namespace engine

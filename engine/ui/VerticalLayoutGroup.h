#pragma once

#include "engine/core/Component.h"
#include "engine/core/Registry.h"

namespace engine {

// Stacks its shown children from its own top edge downwards, `paddingTop` below that
// edge and `spacing` apart, so hiding a child closes its gap: the ones after it move up.
// Each arranged child (a shown one with a RectTransform) is pinned to the group's top
// edge (its anchors' y set to 1) at the height its turn gives it; its horizontal
// placement and its size stay its own. Hidden children keep their last place.
// Arranges when it comes up and after every frame's updates while it is up, so rows
// hidden during a frame are closed up before that frame is drawn.
class VerticalLayoutGroup : public Component {
public:
    float paddingTop = 0.0f;
    float spacing = 0.0f;

    void arrange();

    void onEnable() override { arrange(); }
    void lateUpdate() override { arrange(); }

    static void reflect(TypeBuilder<VerticalLayoutGroup>& b);
};

}  // namespace engine

/*
 * Supplies the rectangle from which RectTransform::layoutRect() starts working down to an object.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

Rect Canvas::layoutArea() const {
    if (renderMode == RenderMode::World) {
        if (const auto* rt = gameObject() ? gameObject()->getComponent<RectTransform>() : nullptr) {
            // Puts the pivot at the origin: pivot (0.5, 0.5) with sizeDelta (200, 100) gives min
            // (-100, -50).
            return Rect{-rt->pivot * rt->sizeDelta, rt->sizeDelta};
        }
    }
    // Also the fallback for a world canvas without a RectTransform.
    return Rect{glm::vec2(0.0f), referenceResolution};
}

void Canvas::reflect(TypeBuilder<Canvas>& b) {
    b.field("renderMode", &Canvas::renderMode)
        .field("sortingOrder", &Canvas::sortingOrder)
        .field("camera", &Canvas::camera)
        .field("referenceResolution", &Canvas::referenceResolution);
}

}  // namespace engine

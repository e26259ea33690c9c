#pragma once

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/Registry.h"
#include "engine/ui/Rect.h"

namespace engine {

// Places a UI object inside its parent's rectangle. The anchors are fractions of the
// parent's rectangle (equal anchors pin a point, different ones stretch); sizeDelta is
// what the object adds to the anchored span, and anchoredPosition moves its pivot away
// from the pivot's spot between the anchors.
class RectTransform : public Component {
public:
    glm::vec2 anchorMin{0.5f};
    glm::vec2 anchorMax{0.5f};
    glm::vec2 pivot{0.5f};
    glm::vec2 anchoredPosition{0.0f};
    glm::vec2 sizeDelta{100.0f};

    // Its rectangle when the parent's rectangle is `parent`.
    Rect rectIn(const Rect& parent) const;
    // Its rectangle in the layout of the outermost Canvas above it (bottom-left origin,
    // see Rect). Ancestors without a RectTransform pass their parent's rectangle through;
    // with no Canvas above, the layout is the default 1920×1080 reference.
    Rect layoutRect() const;

    static void reflect(TypeBuilder<RectTransform>& b);
};

}  // namespace engine

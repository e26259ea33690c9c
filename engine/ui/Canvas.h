#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"
#include "engine/ui/Rect.h"

namespace engine {

// The root of a screen: UI objects below it are laid out in its reference resolution,
// which the renderer scales to the window.
class Canvas : public Component {
public:
    enum class RenderMode : int32_t { ScreenOverlay, ScreenCamera, World };

    static constexpr glm::vec2 kDefaultReferenceResolution{1920.0f, 1080.0f};

    RenderMode renderMode = RenderMode::ScreenOverlay;
    int32_t sortingOrder = 0;
    ObjRef camera;
    glm::vec2 referenceResolution = kDefaultReferenceResolution;

    // The area its children are laid out in: the whole reference resolution for screen
    // canvases; a world canvas is as large as its own RectTransform, centred on its pivot.
    Rect layoutArea() const;

    static void reflect(TypeBuilder<Canvas>& b);
};

template <>
struct EnumNames<Canvas::RenderMode> {
    static std::vector<std::string> names() { return {"ScreenOverlay", "ScreenCamera", "World"}; }
};

}  // namespace engine

#pragma once

#include <optional>

#include <glm/vec2.hpp>

#include "engine/render/ViewSetup.h"

namespace engine {

class MinimapCamera;

// Where and how the shown minimap camera is drawn: a corner of the window (the bottom
// left, clear of the HUD's top bar and its buttons on the right, 22 % of the window's
// height, unless a Camera on the minimap object gives its own viewport), looking
// straight down at the ground rectangle the minimap camera covers, the map's top
// along the camera's map heading.
struct MinimapView {
    ViewSetup view;
    glm::vec2 windowTopLeft{0.0f};      // the same rectangle in window units, top-left origin
    glm::vec2 windowBottomRight{0.0f};

    // `drawable` is the framebuffer in pixels, `window` the window in its own units.
    static std::optional<MinimapView> of(const MinimapCamera& camera, glm::ivec2 drawable, glm::ivec2 window);
};

}  // namespace engine

/*
 * Turns a minimap camera into a render view plus the matching rectangle in window units. The place
 * is first settled as fractions of the window from its bottom left, and both the pixel viewport
 * and the window rectangle come from those same fractions, which keeps the overlay lined up with
 * the picture.
 */
#include "engine/render/MinimapView.h"

#include <algorithm>
#include <cmath>

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>
#include <glm/trigonometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/world/minimap/MinimapCamera.h"

namespace engine {

std::optional<MinimapView> MinimapView::of(const MinimapCamera& cam, glm::ivec2 drawable, glm::ivec2 window) {
    const glm::vec2 half = cam.viewHalfExtents();
    // The negated comparisons also reject NaN extents, which `<= 0` would let through.
    if (!(half.x > 0.0f) || !(half.y > 0.0f) || drawable.x <= 0 || drawable.y <= 0) return std::nullopt;

    // Fractions of the window, bottom-left origin.
    glm::vec2 pos, size;
    const Camera* own = cam.gameObject() ? cam.gameObject()->getComponent<Camera>() : nullptr;
    if (own && !own->fillsWindow()) {
        pos = own->viewportPosition;
        size = own->viewportSize;
    } else {
        const float aspectOfWindow = float(drawable.x) / float(drawable.y);
        size.y = 0.22f;
        // Keeps the ground's proportions: a square area in a 1600 x 900 drawable gets 0.22 / 1.778
        // = 0.124 of the width, so 198 x 198 pixels.
        size.x = size.y * (half.x / half.y) / aspectOfWindow;
        pos = {0.015f, 0.03f};
    }
    MinimapView m;
    ViewSetup& v = m.view;
    v.x = int(std::round(pos.x * float(drawable.x)));
    v.y = int(std::round(pos.y * float(drawable.y)));
    // Rounding could give 0 for a tiny viewport; one pixel is the least.
    v.width = std::max(1, int(std::round(size.x * float(drawable.x))));
    v.height = std::max(1, int(std::round(size.y * float(drawable.y))));
    v.clear = Camera::ClearFlags::SolidColor;
    v.background = own ? own->backgroundColor : glm::vec4(0.16f, 0.20f, 0.18f, 1.0f);

    const glm::vec3 center = cam.viewCenter();
    const float yaw = glm::radians(cam.mapYaw());
    // The view looks along -Y, so world up would be parallel to it and give lookAt no usable
    // basis. Yaw 0 puts +Z at the top, yaw 90 puts +X there.
    const glm::vec3 mapUp{std::sin(yaw), 0.0f, std::cos(yaw)};
    // Keeps the eye apart from the centre, without which there is no direction to look in.
    const float height = std::max(cam.height, 1.0f);
    v.eye = center + glm::vec3(0.0f, height, 0.0f);
    v.view = glm::lookAtLH(v.eye, center, mapUp);
    // The far plane reaches about 500 units below the centre, so lower ground is still drawn.
    v.projection = glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, 0.1f, height + 500.0f);

    const glm::vec2 wpx(window);
    // Flips to a top-left origin: with pos.y 0.03 and size.y 0.22 the map spans 0.75 to 0.97 of
    // the window's height.
    m.windowTopLeft = {pos.x * wpx.x, (1.0f - pos.y - size.y) * wpx.y};
    m.windowBottomRight = {(pos.x + size.x) * wpx.x, (1.0f - pos.y) * wpx.y};
    return m;
}

}  // namespace engine

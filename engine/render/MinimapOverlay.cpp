/*
 * Draws the minimap's routes, marks and frame into an ImGui draw list, over a window rectangle
 * given by the view. Positions arrive as fractions of the map and go through one mapping to window
 * pixels. Drawing order is stacking order: routes lie under marks, and the frame covers both.
 */
#include "engine/render/MinimapOverlay.h"

#include <algorithm>
#include <cmath>

#include <imgui.h>
#include <glm/trigonometric.hpp>

#include "engine/render/PackedColor.h"
#include "engine/world/minimap/MinimapCamera.h"
#include "engine/world/minimap/MinimapItem.h"
#include "engine/world/minimap/MinimapMark.h"
#include "engine/world/minimap/MinimapRoute.h"

namespace engine {

void MinimapOverlay::draw(const MinimapView& view, const MinimapCamera& camera,
                          const std::vector<MinimapRoute*>& routes, const std::vector<MinimapMark>& marks,
                          ImDrawList& list) const {
    const ImVec2 a(view.windowTopLeft.x, view.windowTopLeft.y), b(view.windowBottomRight.x, view.windowBottomRight.y);
    const float w = b.x - a.x, h = b.y - a.y;
    if (w <= 1.0f || h <= 1.0f) return;
    // Map fractions have +Y up; the window has +Y down.
    const auto onScreen = [&](glm::vec2 f) { return ImVec2(a.x + f.x * w, b.y - f.y * h); };
    // Sizes follow the shorter side: at 200 pixels a route is 5 wide, and a mark's radius is 6, or
    // 9 when highlighted.
    const float unit = std::min(w, h);

    // Cuts off routes and marks that reach past the map's edge, within any clip already set.
    list.PushClipRect(a, b, true);
    for (const MinimapRoute* r : routes) {
        if (!r || !r->isShowing() || r->points().size() < 2) continue;
        std::vector<ImVec2> pts;
        for (const glm::vec2& f : camera.project(r->points())) pts.push_back(onScreen(f));
        list.AddPolyline(pts.data(), int(pts.size()), IM_COL32(40, 150, 255, 235), 0, std::max(2.0f, unit * 0.025f));
    }
    for (const MinimapMark& m : marks) {
        if (!m.inside || !m.item) continue;
        const ImVec2 c = onScreen(m.position);
        const float r = unit * (m.item->highlighted ? 0.045f : 0.03f);
        const ImU32 col = packedColor(m.item->color);
        if (m.item->rotateWithObject) {
            // An arrow pointing where the object heads, up being the map's top.
            const float ang = glm::radians(m.rotation);
            // Steps of r ahead and to the right of the heading. At 0 degrees the tip, 1.4 ahead,
            // lies straight above the centre; at 90 it lies to the right, so angles grow
            // clockwise.
            const auto at = [&](float along, float across) {
                return ImVec2(c.x + std::sin(ang) * along * r + std::cos(ang) * across * r,
                              c.y - std::cos(ang) * along * r + std::sin(ang) * across * r);
            };
            list.AddTriangleFilled(at(1.4f, 0.0f), at(-0.9f, 0.9f), at(-0.9f, -0.9f), col);
            list.AddTriangle(at(1.4f, 0.0f), at(-0.9f, 0.9f), at(-0.9f, -0.9f), IM_COL32(20, 20, 20, 200), 1.0f);
        } else {
            list.AddCircleFilled(c, r, col, 16);
            list.AddCircle(c, r, IM_COL32(20, 20, 20, 200), 16, 1.0f);
        }
    }
    list.PopClipRect();
    // Drawn after the clip is lifted, which would otherwise shave the outer part of the thick
    // line.
    list.AddRect(a, b, IM_COL32(250, 250, 250, 220), 4.0f, 0, 3.0f);
}

}  // namespace engine

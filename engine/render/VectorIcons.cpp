/*
 * Paints icons straight into an ImGui draw list from circles, polygons and triangles, without a
 * texture. The entry point reduces the box to a centre and its shorter edge and hands both to the
 * painter for the shape. Painters measure in fractions of that edge, so an icon scales as a whole,
 * and later calls cover earlier ones, so call order is the layering. Nothing is kept between
 * calls.
 */
#include "engine/render/VectorIcons.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include <glm/common.hpp>
#include <imgui.h>

namespace engine {

namespace {


// Clamping comes after the product, so a bright tint stops at full: 0.78 times 2 gives 1.56 and is
// drawn as 1. Alpha is multiplied too, so a tint alpha of 0.5 fades the icon.
ImU32 colour(glm::vec4 c, glm::vec4 tint) {
    const glm::vec4 t = glm::clamp(c * tint, glm::vec4(0.0f), glm::vec4(1.0f));
    return ImGui::ColorConvertFloat4ToU32(ImVec4(t.r, t.g, t.b, t.a));
}

// A gold coin seen face on: a darker rim, a raised ring and a dollar mark, lit from
// the top left.
void coin(ImDrawList& l, ImVec2 c, float side, glm::vec4 tint, ImFont* font) {
    const float r = side * 0.48f;
    l.AddCircleFilled(c, r, colour({0.78f, 0.52f, 0.08f, 1.0f}, tint), 40);
    // The shift is smaller than the rim's width (0.14 r), so the face stays inside the rim, which
    // looks thinner at the top left.
    l.AddCircleFilled(ImVec2(c.x - r * 0.04f, c.y - r * 0.04f), r * 0.86f, colour({0.99f, 0.80f, 0.22f, 1.0f}, tint), 40);
    l.AddCircle(c, r * 0.68f, colour({0.85f, 0.60f, 0.10f, 1.0f}, tint), 40, std::max(1.0f, r * 0.08f));
    // Angles grow clockwise because y points down: 1.05 to 1.45 pi is 189 to 261 degrees, the
    // upper left.
    l.PathArcTo(c, r * 0.78f, std::numbers::pi_v<float> * 1.05f, std::numbers::pi_v<float> * 1.45f, 12);
    l.PathStroke(colour({1.0f, 0.97f, 0.80f, 0.9f}, tint), 0, std::max(1.0f, r * 0.09f));
    if (font) {
        const float px = r * 1.05f;
        // The huge width and zero wrap keep the mark on one line; its measured size then centres
        // it.
        const ImVec2 size = font->CalcTextSizeA(px, 1e9f, 0.0f, "$");
        l.AddText(font, px, ImVec2(c.x - size.x * 0.5f, c.y - size.y * 0.5f), colour({0.70f, 0.44f, 0.04f, 1.0f}, tint),
                  "$");
    }
}

// A cut gem from the side: a flat table, three crown facets and three pavilion facets
// down to the point, each face shaded as the light from the top left catches it.
void gem(ImDrawList& l, ImVec2 c, float side, glm::vec4 tint) {
    // Offsets are fractions of the side from the centre, y down: at side 100, (-0.27, -0.33) lies
    // 27 left and 33 above.
    const auto at = [&](float x, float y) { return ImVec2(c.x + x * side, c.y + y * side); };
    const ImVec2 t1 = at(-0.27f, -0.33f), t2 = at(0.27f, -0.33f);
    const ImVec2 g1 = at(-0.48f, -0.10f), ga = at(-0.15f, -0.10f), gb = at(0.15f, -0.10f), g2 = at(0.48f, -0.10f);
    const ImVec2 tip = at(0.0f, 0.45f);
    const auto face = [&](std::initializer_list<ImVec2> points, glm::vec4 c4) {
        l.AddConvexPolyFilled(points.begin(), int(points.size()), colour(c4, tint));
    };
    // Corners run clockwise on screen, the winding ImGui's anti-aliased fill expects.
    face({t1, ga, g1}, {0.50f, 0.88f, 1.00f, 1.0f});
    face({t1, t2, gb, ga}, {0.80f, 0.97f, 1.00f, 1.0f});
    face({t2, g2, gb}, {0.32f, 0.72f, 0.96f, 1.0f});
    face({g1, ga, tip}, {0.24f, 0.64f, 0.93f, 1.0f});
    face({ga, gb, tip}, {0.40f, 0.80f, 1.00f, 1.0f});
    face({gb, g2, tip}, {0.10f, 0.44f, 0.80f, 1.0f});
    // The inner corners ga and gb are left out, since only the silhouette is traced.
    const std::array<ImVec2, 5> outline{t1, t2, g2, tip, g1};
    l.AddPolyline(outline.data(), int(outline.size()), colour({0.05f, 0.24f, 0.50f, 1.0f}, tint), ImDrawFlags_Closed,
                  std::max(1.0f, side * 0.04f));
    // A glint on the table.
    const ImVec2 s = at(-0.12f, -0.22f);
    // Four slim triangles make a four-pointed star: at side 100 its arms reach 9 and its waist
    // 2.7.
    const float k = side * 0.09f;
    l.AddTriangleFilled(ImVec2(s.x - k, s.y), ImVec2(s.x, s.y - k * 0.3f), ImVec2(s.x + k, s.y),
                        colour({1.0f, 1.0f, 1.0f, 0.9f}, tint));
    l.AddTriangleFilled(ImVec2(s.x - k, s.y), ImVec2(s.x + k, s.y), ImVec2(s.x, s.y + k * 0.3f),
                        colour({1.0f, 1.0f, 1.0f, 0.9f}, tint));
    l.AddTriangleFilled(ImVec2(s.x, s.y - k), ImVec2(s.x + k * 0.3f, s.y), ImVec2(s.x, s.y + k),
                        colour({1.0f, 1.0f, 1.0f, 0.9f}, tint));
    l.AddTriangleFilled(ImVec2(s.x, s.y - k), ImVec2(s.x, s.y + k), ImVec2(s.x - k * 0.3f, s.y),
                        colour({1.0f, 1.0f, 1.0f, 0.9f}, tint));
}

// A video to watch: a rounded screen with a play mark.
void video(ImDrawList& l, ImVec2 c, float side, glm::vec4 tint) {
    const float w = side * 0.46f, h = side * 0.34f;
    l.AddRectFilled(ImVec2(c.x - w, c.y - h), ImVec2(c.x + w, c.y + h), colour({0.85f, 0.20f, 0.18f, 1.0f}, tint),
                    side * 0.12f);
    const float t = side * 0.17f;
    l.AddTriangleFilled(ImVec2(c.x - t * 0.8f, c.y - t), ImVec2(c.x + t * 1.1f, c.y), ImVec2(c.x - t * 0.8f, c.y + t),
                        colour({1.0f, 1.0f, 1.0f, 1.0f}, tint));
}

}  // namespace

bool drawVectorIcon(ImDrawList& list, SpriteShape shape, ImVec2 min, ImVec2 max, glm::vec4 tint, ImFont* font) {
    const float side = std::min(max.x - min.x, max.y - min.y);
    // An empty or inverted box draws nothing, yet the answer still depends on the shape alone. A
    // new icon must be added here as well as in the switch.
    if (side <= 0.0f) return shape == SpriteShape::Coin || shape == SpriteShape::Gem || shape == SpriteShape::Video;
    const ImVec2 c((min.x + max.x) * 0.5f, (min.y + max.y) * 0.5f);
    switch (shape) {
        case SpriteShape::Coin: coin(list, c, side, tint, font); return true;
        case SpriteShape::Gem: gem(list, c, side, tint); return true;
        case SpriteShape::Video: video(list, c, side, tint); return true;
        case SpriteShape::Box:
        case SpriteShape::Rounded:
        case SpriteShape::Circle: return false;
    }
    return false;
}

}  // namespace engine

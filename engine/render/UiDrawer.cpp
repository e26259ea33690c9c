#include "engine/render/UiDrawer.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <vector>

#include <GL/glew.h>
#include <glm/common.hpp>
#include <imgui.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/KeyHint.h"
#include "engine/render/PackedColor.h"
#include "engine/render/SpriteTextures.h"
#include "engine/render/TextLayout.h"
#include "engine/render/VectorIcons.h"
#include "engine/ui/Button.h"
#include "engine/ui/Chart.h"
#include "engine/ui/ChartLayout.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/SpriteRegistry.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace engine {

namespace {


ImVec2 iv(glm::vec2 v) { return ImVec2(v.x, v.y); }

// The colour tint of a control's own picture, as buttons have by default.
glm::vec4 tint(UiInteraction::Look look) {
    // The result multiplies the picture's own colour, so Normal leaves it as it is. Disabled has
    // the grey of Pressed at half opacity: a white picture of alpha 0.8 becomes 0.78 grey at alpha
    // 0.4, before the element's fade.
    switch (look) {
        case UiInteraction::Look::Normal: return glm::vec4(1.0f);
        case UiInteraction::Look::Hover: return glm::vec4(0.96f, 0.96f, 0.96f, 1.0f);
        case UiInteraction::Look::Pressed: return glm::vec4(0.78f, 0.78f, 0.78f, 1.0f);
        case UiInteraction::Look::Disabled: return glm::vec4(0.78f, 0.78f, 0.78f, 0.5f);
    }
    // Reached when the value matches none of the cases; white changes nothing.
    return glm::vec4(1.0f);
}

// The first enabled control in component order, whatever its concrete type, or null. A disabled
// control counts as absent, so its object gets neither a tint nor a default look.
Selectable* controlOn(const GameObject& o) {
    for (const auto& c : o.components()) {
        if (auto* s = dynamic_cast<Selectable*>(c.get()); s && s->enabled()) return s;
    }
    return nullptr;
}

// Climbs from the parent, so a T on the object itself is not considered. It does not test whether
// the T is enabled; null means the root was passed without finding one.
template <class T>
T* nearestAbove(const GameObject& o) {
    for (const GameObject* p = o.parent(); p; p = p->parent()) {
        if (T* t = p->getComponent<T>()) return t;
    }
    return nullptr;
}

// Looks through the children's subtrees but not at the object's own Image. An element uses this to
// decide whether a control already has pictures or needs the default look.
bool hasImageBelow(const GameObject& o) {
    for (const auto& child : o.children()) {
        if (child->getComponentInChildren<Image>(true)) return true;
    }
    return false;
}

// Model pictures hold colours premultiplied by their opacity (their soft edges and
// mipmaps were blended over nothing); the draw list's own blending would darken them.
void premultipliedBlending(const ImDrawList*, const ImDrawCmd*) {
    // The source is added unscaled and the background is dimmed by the source's opacity.
    // Half-opaque red is stored as (0.5, 0, 0, 0.5) and adds 0.5 red; a source factor of alpha
    // would multiply it again and add 0.25.
    glBlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

// The largest square centred in the box.
void square(ImVec2& a, ImVec2& b) {
    // Changes both corners in place. A box of 100 by 40 becomes 40 by 40, starting 30 further
    // right.
    const float side = std::min(b.x - a.x, b.y - a.y);
    const ImVec2 c((a.x + b.x) * 0.5f, (a.y + b.y) * 0.5f);
    a = ImVec2(c.x - side * 0.5f, c.y - side * 0.5f);
    b = ImVec2(c.x + side * 0.5f, c.y + side * 0.5f);
}

// Holds references to the arguments of one draw call and must not outlive it. It is filled by
// position in UiDrawer::draw, so the order of the fields has to match the list there.
struct Painter {
    const UiFrame& frame;
    const UiInteraction& interaction;
    const FontSet& fonts;
    ImDrawList& list;
    // Only the caret's blinking depends on this.
    double time;
    UiDrawer::Sprites sprites;
    std::set<std::string, std::less<>>& warned;
    UiDrawer::Hints hints;

    // The shape the sprite shows: a name nobody defined reads as the plain box, a model
    // whose picture is not drawn (yet) as nothing at all rather than a blank box.
    std::optional<SpriteShape> shapeOf(const UiElement& e, const std::string& sprite) {
        // Built-in names come first, so a catalogue entry with the same name has no effect here.
        if (const auto shape = builtInShape(sprite)) return *shape;
        // Without a registry there is nothing to check the name against, so the box is drawn with
        // no warning.
        if (!sprites.registry) return SpriteShape::Box;
        const auto resolved = sprites.registry->resolve(sprite);
        if (resolved.kind == SpriteRegistry::Resolved::Kind::Model) return std::nullopt;
        // Elements are painted again on each call, and the set keeps one unknown name from logging
        // each time. It is keyed by sprite, so a second object using the same name stays silent
        // too.
        if (!resolved.found() && !warned.count(sprite)) {
            warned.insert(sprite);
            log::warn("'{}' shows sprite '{}', which is neither a built-in shape nor a picture a sprite catalogue "
                      "names; drawn as a plain box",
                      e.object->path(), sprite);
        }
        return SpriteShape::Box;
    }

    // A model's picture, square in its box; a partial fill cuts it as it would a bar.
    void modelPicture(ImVec2 a, ImVec2 b, unsigned texture, Image::FillMethod method, float amount, glm::vec4 c,
                      float alpha) {
        // Squaring comes before the cut, so the fill amount is a share of the visible picture and
        // not of the wider box around it.
        square(a, b);
        ImVec2 uv0(0.0f, 1.0f), uv1(1.0f, 0.0f);  // GL rows run bottom up
        if (method == Image::FillMethod::Horizontal) {
            // The box and its texture range are cut by the same share, which crops the picture
            // instead of squeezing it. With amount 0.25 a 40 pixel square keeps its left 10 pixels
            // and shows u from 0 to 0.25.
            b.x = a.x + (b.x - a.x) * amount;
            uv1.x = amount;
        } else if (method == Image::FillMethod::Vertical) {
            // The bottom edge stays and the top comes down. As v is 0 at the bottom of the
            // picture, the new top edge samples v = amount.
            a.y = b.y - (b.y - a.y) * amount;
            uv0.y = amount;
        }
        // An amount of zero ends here, before any blending callback is recorded.
        if (b.x <= a.x || b.y <= a.y) return;
        // The tint multiplies texels that are already premultiplied, so its colour must carry the
        // opacity as well. White at half opacity becomes (0.5, 0.5, 0.5, 0.5); left at full white,
        // the picture would cover half the background yet add all its light.
        const float o = std::clamp(c.a * alpha, 0.0f, 1.0f);
        const glm::vec4 pre(glm::clamp(glm::vec3(c), 0.0f, 1.0f) * o, o);
        // The list is rendered later, so the blend change has to be recorded as a command between
        // the others; calling GL here would not affect this picture.
        list.AddCallback(premultipliedBlending, nullptr);
        list.AddImage(reinterpret_cast<ImTextureID>(static_cast<intptr_t>(texture)), a, b, uv0, uv1,
                      ImGui::ColorConvertFloat4ToU32(ImVec4(pre.r, pre.g, pre.b, pre.a)));
        // Puts the renderer's normal state back for whatever is drawn next; without it the
        // following shapes and text would be blended as premultiplied.
        list.AddCallback(ImDrawCallback_ResetRenderState, nullptr);
    }

    // A round picture fills as a pie inside its circle; any other as a pie cut to its
    // rectangle.
    void fillPie(ImVec2 a, ImVec2 b, float amount, ImU32 col, bool round) {
        const ImVec2 c((a.x + b.x) * 0.5f, (a.y + b.y) * 0.5f);
        // For a rectangle the radius is half the diagonal, the distance from the centre to a
        // corner. A box of 60 by 80 gives 50, where half its shorter side would give 30 and leave
        // the corners empty.
        const float r = round ? std::min(b.x - a.x, b.y - a.y) * 0.5f : std::hypot(b.x - a.x, b.y - a.y) * 0.5f;
        // A full turn has 64 slices and a quarter 16. The minimum of three keeps small amounts
        // visible: 0.01 would otherwise truncate to no slices at all.
        const int segments = std::max(3, int(64 * amount));
        // Without edge smoothing, or every slice would show a hairline seam.
        const ImDrawListFlags flags = list.Flags;
        list.Flags &= ~ImDrawListFlags_AntiAliasedFill;
        // Cuts off what the pie draws beyond the box. Passing true intersects with the clip
        // already in force, so an outer clip still holds.
        list.PushClipRect(a, b, true);
        // Clockwise from twelve o'clock, as a timer empties.
        const float start = -std::numbers::pi_v<float> * 0.5f, sweep = 2.0f * std::numbers::pi_v<float> * amount;
        for (int i = 0; i < segments; ++i) {
            // With y growing downwards a rising angle turns clockwise. The end of one slice is
            // computed by the same expression as the start of the next, so neighbours meet
            // exactly.
            const float a0 = start + sweep * float(i) / float(segments);
            const float a1 = start + sweep * float(i + 1) / float(segments);
            list.AddTriangleFilled(c, ImVec2(c.x + std::cos(a0) * r, c.y + std::sin(a0) * r),
                                   ImVec2(c.x + std::cos(a1) * r, c.y + std::sin(a1) * r), col);
        }
        list.PopClipRect();
        // The flags belong to the shared list; left changed, later shapes would lose their smooth
        // edges.
        list.Flags = flags;
    }

    // First lets a slider or toggle above adjust the picture, then tries a texture, a vector icon
    // and a plain shape in that order. The parts of a control are recognised by object name
    // together with a matching control among the ancestors, so a "Fill" with no slider above it is
    // an ordinary picture.
    void picture(const UiElement& e, const Image& img, glm::vec4 tintColor, float scale) {
        const auto& sc = frame.canvases[e.canvas].scaler;
        ImVec2 a = iv(sc.topLeft(e.rect)), b = iv(sc.bottomRight(e.rect));
        float amount = img.fillAmount();
        Image::FillMethod method = img.fillMethod;
        // A slider's fill shows its value whatever the picture's own fill amount says,
        // in the picture's own direction (a ring for a timer), horizontally by default.
        if (e.object->name() == "Fill") {
            if (const Slider* s = nearestAbove<Slider>(*e.object)) {
                amount = s->normalizedValue();
                // With None the picture would be drawn whole and the slider's value would not
                // show.
                if (method == Image::FillMethod::None) method = Image::FillMethod::Horizontal;
            }
        }
        if (e.object->name() == "Handle") {
            if (const Slider* s = nearestAbove<Slider>(*e.object)) {
                // The track is the slider object's own rectangle, and the handle's centre moves
                // along it while its size and height on screen stay. A track from 100 to 300 at
                // value 0.25 puts the centre at 150, so a handle 20 wide spans 140 to 160. If the
                // slider is not in the frame, the handle keeps its laid-out place.
                if (const UiElement* track = frame.find(s->gameObject())) {
                    const ImVec2 ta = iv(sc.topLeft(track->rect)), tb = iv(sc.bottomRight(track->rect));
                    const float cx = ta.x + (tb.x - ta.x) * s->normalizedValue();
                    const float half = (b.x - a.x) * 0.5f;
                    a.x = cx - half;
                    b.x = cx + half;
                }
            }
        }
        if (e.object->name() == "Checkmark") {
            // An unchecked toggle hides its mark altogether; a "Checkmark" with no toggle above is
            // drawn as usual.
            if (const Toggle* t = nearestAbove<Toggle>(*e.object); t && !t->isOn()) return;
        }
        const ImU32 col = packedColor(img.color * tintColor, e.alpha);
        // Most pictures are shapes: only other names are looked up among the textures.
        const glm::vec4 tinted = img.color * tintColor;
        const bool shapeName = builtInShape(img.sprite).has_value();
        // Zero stands for no texture. The name then goes on to shapeOf, which tells a model still
        // without its picture from an unknown name.
        if (const unsigned texture = sprites.textures && !shapeName ? sprites.textures->texture(img.sprite) : 0u) {
            modelPicture(a, b, texture, method, amount, tinted, e.alpha);
            return;
        }
        const auto known = shapeOf(e, img.sprite);
        if (!known) return;
        const SpriteShape shape = *known;
        // Comes before the fill switch and is given neither method nor amount, so a shape handled
        // here is drawn whole. The element's fade is multiplied into the colour because there is
        // no separate alpha argument.
        if (drawVectorIcon(list, shape, a, b, glm::vec4(glm::vec3(tinted), tinted.a * e.alpha), fonts.bold)) return;
        const bool round = shape == SpriteShape::Circle;
        const float rounding = shape == SpriteShape::Rounded ? 10.0f * scale : 0.0f;
        // Horizontal keeps the left part and vertical the bottom part by shrinking the box that is
        // drawn below. Radial returns at once, as fillPie draws its own geometry; zero is kept
        // from it because it makes at least three slices.
        switch (method) {
            case Image::FillMethod::None: break;
            case Image::FillMethod::Horizontal: b.x = a.x + (b.x - a.x) * amount; break;
            case Image::FillMethod::Vertical: a.y = b.y - (b.y - a.y) * amount; break;
            case Image::FillMethod::Radial360:
                if (amount > 0.0f) fillPie(a, b, amount, col, round);
                return;
        }
        if (b.x <= a.x || b.y <= a.y) return;
        if (round) {
            const ImVec2 c((a.x + b.x) * 0.5f, (a.y + b.y) * 0.5f);
            list.AddCircleFilled(c, std::min(b.x - a.x, b.y - a.y) * 0.5f, col, 32);
        } else {
            list.AddRectFilled(a, b, col, rounding);
        }
    }

    // Lays out and draws one text in the element's box. A non-null replacement is drawn as a
    // single run in the text's base style, bypassing text.runs(); an input field passes what was
    // typed this way.
    void label(const UiElement& e, const Text& text, const std::string* replacement, bool caret) {
        const auto& sc = frame.canvases[e.canvas].scaler;
        const ImVec2 a = iv(sc.topLeft(e.rect)), b = iv(sc.bottomRight(e.rect));
        std::vector<TextRun> runs;
        if (replacement) {
            runs.push_back(TextRun{*replacement, text.baseStyle()});
        } else {
            runs = text.runs();
        }
        // Measures one unwrapped stretch: the huge maximum width and the wrap width of zero leave
        // line breaking to TextLayout. The end pointer is passed because a string_view need not be
        // null-terminated. Font choice matches the drawing below, or the breaks would not fit the
        // glyphs.
        const auto measure = [this](std::string_view s, const TextStyle& st, float px) {
            ImFont* f = fonts.pick(st.bold, st.italic);
            return f->CalcTextSizeA(px, 1e9f, 0.0f, s.data(), s.data() + s.size()).x;
        };
        // The box goes in as pixels while style sizes stay in label units, hence the separate
        // scale. Positions come back in pixels relative to the box's corner.
        const auto pieces = TextLayout::layout(runs, text.alignment, b.x - a.x, b.y - a.y, sc.scale(), measure);
        for (const auto& p : pieces) {
            ImFont* f = fonts.pick(p.style.bold, p.style.italic);
            const float px = float(std::max(p.style.size, 1)) * sc.scale();
            list.AddText(f, px, ImVec2(a.x + p.position.x, a.y + p.position.y), packedColor(p.style.color, e.alpha),
                         p.text.data(), p.text.data() + p.text.size());
        }
        // Shown while the fraction of the time is below 0.55: visible at 3.2, hidden at 3.7.
        if (caret && std::fmod(time, 1.0) < 0.55) {
            const float px = float(std::max(text.fontSize, 1)) * sc.scale();
            // Used when there is no text yet: one line's height is centred in the box. With a box
            // 60 high and px 20 the line is 23 high and starts 18.5 below the top.
            float x = a.x + 2.0f, y = a.y + ((b.y - a.y) - px * TextLayout::kLineSpacing) * 0.5f;
            // Otherwise the caret stands one pixel after the last piece, on that piece's line.
            if (!pieces.empty()) {
                x = a.x + pieces.back().position.x + pieces.back().width + 1.0f;
                y = a.y + pieces.back().position.y;
            }
            list.AddLine(ImVec2(x, y), ImVec2(x, y + px * TextLayout::kLineSpacing), packedColor(text.color, e.alpha),
                         std::max(1.0f, 2.0f * sc.scale()));
        }
    }

    void keyHint(const UiElement& e, const Button& button) {
        const std::string shown = KeyHint::shown(button.keyHint, hints.bindings, hints.gamepad);
        if (shown.empty()) return;
        const float alpha = e.alpha * (button.isUsable() ? 1.0f : 0.5f);
        const auto& sc = frame.canvases[e.canvas].scaler;
        const ImVec2 a = iv(sc.topLeft(e.rect));
        // Scales with the canvas but not below 11 pixels: a scale of 0.5 would give 9 and is
        // raised to 11.
        const float px = std::max(11.0f, 18.0f * sc.scale());
        const ImVec2 size = fonts.bold->CalcTextSizeA(px, 1e9f, 0.0f, shown.c_str());
        const float pad = px * 0.25f;
        // A small chip on the button's top-left corner: inside, it covered the caption of
        // small buttons, and the top-right corner is where counters sit. Kept on screen
        // for buttons along its edges.
        const ImVec2 box(size.x + pad * 2.0f, size.y + pad);
        // The current clip rectangle's lower right corner serves as the screen's edge, so the clip
        // set on the list decides where chips stop.
        const ImVec2 screen = list.GetClipRectMax();
        // Centres the chip on the corner, then pushes it inside. The inner max keeps the upper
        // limit from going below zero when the chip is larger than the screen, since std::clamp
        // needs its limits in order.
        const ImVec2 boxMin(std::clamp(a.x - box.x * 0.5f, 0.0f, std::max(0.0f, screen.x - box.x)),
                            std::clamp(a.y - box.y * 0.5f, 0.0f, std::max(0.0f, screen.y - box.y)));
        const ImVec2 boxMax(boxMin.x + box.x, boxMin.y + box.y);
        list.AddRectFilled(boxMin, boxMax, packedColor({0.1f, 0.1f, 0.12f, 0.9f}, alpha), px * 0.25f);
        list.AddRect(boxMin, boxMax, packedColor({1.0f, 1.0f, 1.0f, 0.35f}, alpha), px * 0.25f);
        list.AddText(fonts.bold, px, ImVec2(boxMin.x + pad, boxMin.y + pad * 0.5f), packedColor(glm::vec4(1.0f), alpha),
                     shown.c_str());
    }

    // Bars from the zero line, the zero line across, then the line with a dot on each of
    // its points (a single point shows as its dot).
    void chart(const UiElement& e, const Chart& c) {
        const auto& sc = frame.canvases[e.canvas].scaler;
        const ChartLayout layout = ChartLayout::of(c, e.rect);
        // Turns a point into pixels by treating it as a rectangle of no size, whose top-left
        // corner is the point itself.
        const auto pixel = [&sc](glm::vec2 p) { return iv(sc.topLeft(Rect{p, glm::vec2(0.0f)})); };
        for (const ChartLayout::Bar& bar : layout.bars) {
            const ImVec2 a = iv(sc.topLeft(bar.rect)), b = iv(sc.bottomRight(bar.rect));
            if (b.x - a.x <= 0.0f) continue;
            // A zero bar still shows as a hairline on the zero line.
            const ImVec2 bb(b.x, std::max(b.y, a.y + 1.0f));
            list.AddRectFilled(a, bb, packedColor(bar.negative ? c.negativeColor : c.positiveColor, e.alpha),
                               2.0f * sc.scale());
        }
        // Drawn after the bars so that it stays visible across them, and also when there are no
        // bars.
        const float left = e.rect.min.x, right = e.rect.max().x;
        list.AddLine(pixel({left, layout.zeroY}), pixel({right, layout.zeroY}), packedColor(c.axisColor, e.alpha),
                     std::max(1.0f, sc.scale()));
        if (layout.line.empty()) return;
        const ImU32 lineColour = packedColor(c.lineColor, e.alpha);
        const float width = std::max(1.0f, c.lineWidth * sc.scale());
        std::vector<ImVec2> points;
        points.reserve(layout.line.size());
        for (const glm::vec2& p : layout.line) points.push_back(pixel(p));
        // A polyline needs two points.
        if (points.size() > 1) list.AddPolyline(points.data(), static_cast<int>(points.size()), lineColour, 0, width);
        for (const ImVec2& p : points) list.AddCircleFilled(p, width * 1.3f, lineColour, 12);
    }

    // The look of a control without pictures. The types are tried in turn, and a control that is
    // no slider, toggle or input field gets the rounded box of a button. The interaction tint goes
    // on the parts that respond, not on a slider's groove or a field's border.
    void defaultControl(const UiElement& e, Selectable& control) {
        const auto& sc = frame.canvases[e.canvas].scaler;
        const ImVec2 a = iv(sc.topLeft(e.rect)), b = iv(sc.bottomRight(e.rect));
        const glm::vec4 t = tint(interaction.lookOf(control));
        if (auto* s = dynamic_cast<Slider*>(&control)) {
            // The groove takes 30 percent of the height, at least 4 pixels: a box 20 high gives 6,
            // one 10 high gives 4.
            const float cy = (a.y + b.y) * 0.5f, h = std::max(4.0f, (b.y - a.y) * 0.3f);
            const float x = a.x + (b.x - a.x) * s->normalizedValue();
            list.AddRectFilled(ImVec2(a.x, cy - h * 0.5f), ImVec2(b.x, cy + h * 0.5f), packedColor({0.25f, 0.25f, 0.28f, 1.0f}, e.alpha), h * 0.5f);
            list.AddRectFilled(ImVec2(a.x, cy - h * 0.5f), ImVec2(x, cy + h * 0.5f), packedColor(glm::vec4(0.2f, 0.6f, 1.0f, 1.0f) * t, e.alpha), h * 0.5f);
            list.AddCircleFilled(ImVec2(x, cy), (b.y - a.y) * 0.5f, packedColor(glm::vec4(0.95f, 0.95f, 0.95f, 1.0f) * t, e.alpha), 24);
        } else if (auto* tg = dynamic_cast<Toggle*>(&control)) {
            const float side = std::min(b.x - a.x, b.y - a.y);
            // The check box is a square at the left end, centred vertically: in a box 100 wide and
            // 40 high it covers the first 40 pixels.
            const ImVec2 bmin(a.x, (a.y + b.y - side) * 0.5f), bmax(a.x + side, (a.y + b.y + side) * 0.5f);
            list.AddRectFilled(bmin, bmax, packedColor(glm::vec4(0.95f, 0.95f, 0.95f, 1.0f) * t, e.alpha), side * 0.15f);
            if (tg->isOn()) {
                list.AddRectFilled(ImVec2(bmin.x + side * 0.22f, bmin.y + side * 0.22f),
                                   ImVec2(bmax.x - side * 0.22f, bmax.y - side * 0.22f),
                                   packedColor(glm::vec4(0.2f, 0.6f, 1.0f, 1.0f) * t, e.alpha), side * 0.1f);
            }
        } else if (dynamic_cast<InputField*>(&control)) {
            list.AddRectFilled(a, b, packedColor(glm::vec4(1.0f) * t, e.alpha), 6.0f * sc.scale());
            list.AddRect(a, b, packedColor({0.6f, 0.6f, 0.65f, 1.0f}, e.alpha), 6.0f * sc.scale());
        } else {
            list.AddRectFilled(a, b, packedColor(glm::vec4(0.92f, 0.92f, 0.92f, 1.0f) * t, e.alpha), 10.0f * sc.scale());
        }
    }

    // Later steps paint over earlier ones, so text lies on the picture and the key hint on both.
    // The tint comes from a control on this same object; a child's picture is not tinted by its
    // parent's control.
    void element(const UiElement& e) {
        const GameObject& o = *e.object;
        const float scale = frame.canvases[e.canvas].scaler.scale();
        Selectable* control = controlOn(o);
        const Image* img = o.getComponent<Image>();
        // A disabled image counts as missing, which lets the default look take its place.
        if (img && !img->enabled()) img = nullptr;
        if (img) {
            picture(e, *img, control ? tint(interaction.lookOf(*control)) : glm::vec4(1.0f), scale);
        } else if (control && !hasImageBelow(o)) {
            defaultControl(e, *control);
        }
        if (const Chart* c = o.getComponent<Chart>(); c && c->enabled()) chart(e, *c);
        if (const Text* text = o.getComponent<Text>(); text && text->enabled()) {
            // A text on the same object as an input field is drawn as an ordinary label, without
            // looking for a field further up.
            const InputField* owner = o.getComponent<InputField>() ? nullptr : nearestAbove<InputField>(o);
            // The placeholder is left out so that it shows its own words and not the typed text.
            if (owner && owner->placeholder.get() != &o) {
                // The field shows what was typed in its text object's style.
                label(e, *text, &owner->text, interaction.focusedField() == owner);
            } else {
                label(e, *text, nullptr, false);
            }
        }
        // The cast of a null control gives null, so objects without an enabled control skip this.
        if (auto* field = dynamic_cast<InputField*>(control)) {
            // A field without a text object of its own still shows its text.
            bool hasOwnText = false;
            for (const auto& child : o.children()) {
                const Text* t = child->getComponentInChildren<Text>(true);
                // A placeholder does not count, as it never shows what was typed.
                if (t && t->gameObject() != field->placeholder.get()) hasOwnText = true;
            }
            if (!hasOwnText) {
                // A temporary that belongs to no object; it only supplies style and alignment to
                // label, while the words come from the field.
                Text style;
                style.fontSize = 28;
                style.alignment = Text::Alignment::MiddleLeft;
                style.richText = false;
                label(e, style, &field->text, interaction.focusedField() == field);
            }
        }
        if (const auto* button = dynamic_cast<Button*>(control); button && !button->keyHint.empty()) {
            keyHint(e, *button);
        }
    }
};

}  // namespace

// The order of frame.elements is the painting order. Fully faded elements are skipped whole, with
// their key hints.
void UiDrawer::draw(const UiFrame& frame, const UiInteraction& interaction, const FontSet& fonts, ImDrawList& list,
                    double realTime, Sprites sprites, Hints hints) {
    Painter p{frame, interaction, fonts, list, realTime, sprites, warned_, hints};
    for (const UiElement& e : frame.elements) {
        if (e.alpha <= 0.0f) continue;
        p.element(e);
    }
}

}  // namespace engine

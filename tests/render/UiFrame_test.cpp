/*
 * Checks the path from UI objects to a click: CanvasScaler converts between layout units and
 * window pixels, UiFrame::collect flattens the canvases into a list of elements in drawing order,
 * and hitTest searches that list for the topmost target under a window point. A frame holds the
 * values worked out when it was collected, so a test that changes the scene collects another
 * before looking again. Layout y runs up from the bottom while window y runs down from the top,
 * which is why points pass through at() first.
 */
#include <gtest/gtest.h>
#include <glm/geometric.hpp>

#include "UiFixture.h"
#include "engine/render/UiHitTest.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"

using namespace engine;

TEST(CanvasScaler, ScalesTheReferenceLayoutToTheWindowWithoutDistortion) {
    struct Case {
        glm::vec2 window;
        float scale;
    };
    // All three windows have the reference's 16:9 shape, so width and height agree on the scale
    // (1280 / 1920 = 720 / 1080 = 2/3) and the layout area stays 1920 wide.
    for (const Case& k : {Case{{1280, 720}, 2.0f / 3.0f}, Case{{1920, 1080}, 1.0f}, Case{{3840, 2160}, 2.0f}}) {
        const CanvasScaler s({1920, 1080}, k.window);
        EXPECT_NEAR(s.scale(), k.scale, 1e-5f) << k.window.x;
        EXPECT_NEAR(s.area().size.x, 1920.0f, 1e-3f);
    }
    // A window of another shape keeps the scale between width and height; the layout
    // area takes the window's shape, so anchored HUD edges reach the window's edges.
    const CanvasScaler wide({1920, 1080}, {2560, 1080});
    // Height alone would give a scale of 1 and width alone 1.333; the result must lie strictly
    // between them.
    EXPECT_GT(wide.scale(), 1.0f);
    EXPECT_LT(wide.scale(), 2560.0f / 1920.0f);
    EXPECT_NEAR(wide.area().size.x / wide.area().size.y, 2560.0f / 1080.0f, 1e-4f);

    const CanvasScaler s({1920, 1080}, {1280, 720});
    const Rect r{{300, 60}, {600, 150}};
    const auto near = [](glm::vec2 a, glm::vec2 b) { return glm::length(a - b) < 1e-3f; };
    // At a scale of 2/3 the left edge 300 becomes 200, and the top edge 60 + 150 = 210 becomes 140
    // pixels up from the bottom of a window 720 high.
    EXPECT_TRUE(near(s.topLeft(r), {200, 720 - 140}));
    // The right edge 900 becomes 600 and the bottom edge 60 becomes 40 pixels up.
    EXPECT_TRUE(near(s.bottomRight(r), {600, 720 - 40}));
    // The way back from the top left corner: 200 * 1.5 = 300 and (720 - 580) * 1.5 = 210.
    EXPECT_TRUE(near(s.toLayout({200, 580}), {300, 210}));
    EXPECT_EQ(CanvasScaler({0, 0}, {0, 0}).scale(), 1.0f) << "no size at all must not divide by zero";
}

namespace {
class UiFrameTest : public rendertest::UiTest {};
}  // namespace

TEST_F(UiFrameTest, CanvasesDrawCameraOnesFirstThenOverlaysBySortingOrder) {
    GameObject* second = make("Second");
    second->addComponent<Canvas>()->sortingOrder = 5;
    GameObject* onCamera = make("On camera");
    auto* cam = onCamera->addComponent<Canvas>();
    cam->renderMode = Canvas::RenderMode::ScreenCamera;
    // Higher than the overlays' 0 or 5 on purpose: the canvas must still come first, so the render
    // mode outranks the sorting order.
    cam->sortingOrder = 50;
    GameObject* world = make("World");
    world->addComponent<Canvas>()->renderMode = Canvas::RenderMode::World;
    GameObject* nested = make("Nested", canvasObject);
    nested->addComponent<Canvas>();

    const UiFrame f = frame();
    // Stops the test on a wrong count, since the lines below index the list.
    ASSERT_EQ(f.canvases.size(), 3u) << "world and nested canvases are not screens of their own";
    EXPECT_EQ(f.canvases[0].canvas, cam);
    EXPECT_EQ(f.canvases[1].canvas, canvas);
    EXPECT_EQ(f.canvases[2].canvas->gameObject(), second);
    EXPECT_NE(f.find(nested), nullptr) << "a nested canvas is drawn inside its parent";
}

TEST_F(UiFrameTest, CanvasRootCoversTheWindowAndGroupsCombineDownTheTree) {
    // The canvas's own RectTransform never shrinks the screen.
    canvasObject->addComponent<RectTransform>();
    GameObject* panel = box("Panel", {100, 100}, {400, 300});
    auto* g = panel->addComponent<CanvasGroup>();
    g->alpha = 0.5f;
    g->blocksRaycasts = false;
    GameObject* inner = box("Inner", {10, 20}, {50, 50}, panel);
    auto* g2 = inner->addComponent<CanvasGroup>();
    g2->alpha = 0.5f;
    g2->interactable = false;
    GameObject* off = box("Off", {0, 0}, {10, 10}, panel);
    auto* g3 = off->addComponent<CanvasGroup>();
    g3->alpha = 0.0f;
    // Were this group counted, its alpha of 0 would make the element invisible instead of leaving
    // it the panel's 0.5.
    g3->setEnabled(false);
    GameObject* hidden = box("Hidden", {0, 0}, {10, 10});
    hidden->setActive(false);

    const UiFrame f = frame();
    EXPECT_EQ(f.find(canvasObject)->rect, (Rect{{0, 0}, {1920, 1080}}));
    // The panel's corner plus the inner offset: 100 + 10 and 100 + 20.
    EXPECT_EQ(f.find(inner)->rect, (Rect{{110, 120}, {50, 50}})) << "children are laid out in their parent";
    // Alphas multiply down the tree: 0.5 * 0.5.
    EXPECT_FLOAT_EQ(f.find(inner)->alpha, 0.25f);
    EXPECT_FALSE(f.find(inner)->interactable);
    EXPECT_FALSE(f.find(inner)->raycasts) << "inherited from the panel's group";
    EXPECT_FLOAT_EQ(f.find(off)->alpha, 0.5f) << "a disabled group counts for nothing";
    EXPECT_EQ(f.find(hidden), nullptr);
    // Parents come before their children: the later element is on top.
    EXPECT_LT(f.find(panel) - f.elements.data(), f.find(inner) - f.elements.data());
}

TEST_F(UiFrameTest, PointerLandsOnTheTopmostTargetAndClicksItsControl) {
    GameObject* button = box("Button", {100, 100}, {300, 100});
    auto* b = button->addComponent<Button>();
    // Fills the button exactly, as its position is relative to it. box() adds no image here; the
    // next line adds one that is explicitly a raycast target.
    GameObject* caption = box("Caption", {0, 0}, {300, 100}, button, false);
    caption->addComponent<Image>()->raycastTarget = true;
    GameObject* decoration = box("Decoration", {150, 150}, {20, 20});
    decoration->getComponent<Image>()->raycastTarget = false;
    // Spans x 300 to 600 and so overlaps the button's right part, 300 to 400. It is created after
    // the button and lies on top.
    GameObject* cover = box("Cover", {300, 100}, {300, 100});

    struct Case {
        const char* what;
        glm::vec2 layout;
        GameObject* topmost;
        Selectable* control;
    };
    const Case cases[] = {
        {"the caption bubbles the click to its button", {120, 120}, caption, b},
        {"a picture that is no raycast target lets the click through", {155, 155}, caption, b},
        {"a panel over the button takes the click", {350, 150}, cover, nullptr},
        {"nothing there", {1000, 1000}, canvasObject, nullptr},
    };
    // The canvas root has no picture: a click on empty screen lands on nothing.
    const UiFrame f = frame();
    for (const Case& k : cases) {
        const auto hit = hitTest(f, at(k.layout.x, k.layout.y));
        // The canvas object in the table stands for no hit at all.
        if (k.topmost == canvasObject) {
            EXPECT_FALSE(hit.has_value()) << k.what;
            continue;
        }
        ASSERT_TRUE(hit.has_value()) << k.what;
        EXPECT_EQ(hit->element->object, k.topmost) << k.what;
        EXPECT_EQ(hit->control, k.control) << k.what;
    }

    auto* group = cover->addComponent<CanvasGroup>();
    group->blocksRaycasts = false;
    // The first frame was collected before the group existed.
    const UiFrame again = frame();
    const auto through = hitTest(again, at(350, 150));
    ASSERT_TRUE(through.has_value());
    EXPECT_EQ(through->control, b) << "a group that lets hits through uncovers the button";

    // Something drawn over every canvas (an ad) covers the button: clicks there land
    // nowhere, right next to it they still reach the button.
    UiFrame covered = frame();
    const glm::vec2 p = at(120, 120);
    // A square of 5 pixels either way around the click. The second click, 10 pixels to the right,
    // is outside it but still on the button, which spans x 100 to 400.
    covered.covers.push_back({p - glm::vec2(5.0f), p + glm::vec2(5.0f)});
    EXPECT_FALSE(hitTest(covered, p).has_value());
    ASSERT_TRUE(hitTest(covered, p + glm::vec2(10.0f, 0.0f)).has_value());
}

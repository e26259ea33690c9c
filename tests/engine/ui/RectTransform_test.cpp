/*
 * Checks how anchors, pivot, position and size delta turn into a rectangle given by its minimum
 * corner and size, with y growing upwards. rectIn resolves one RectTransform against a given
 * parent rectangle. layoutRect does so through the chain of parents, starting at the outermost
 * canvas, whose rectangle is its reference resolution at the origin. An object without a
 * RectTransform hands its parent's rectangle on, and without a canvas the start is 1920 by 1080.
 */
#include <string>
#include <vector>

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "UiTestFixture.h"

using namespace engine;

namespace {

// The tables fill these by position. All five are vec2, so changing their order would still
// compile but give every row another meaning.
struct Layout {
    glm::vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
};

void apply(RectTransform& rt, const Layout& l) {
    rt.anchorMin = l.anchorMin;
    rt.anchorMax = l.anchorMax;
    rt.pivot = l.pivot;
    rt.anchoredPosition = l.anchoredPosition;
    rt.sizeDelta = l.sizeDelta;
}

struct RectCase {
    const char* name;
    // The second pair is a size and not a maximum corner: {{100, 200}, {400, 300}} reaches up to
    // (500, 500).
    Rect parent;
    Layout layout;
    Rect expected;
};

const Rect kScreen{{0, 0}, {1920, 1080}};

using RectTransformTest = uitest::UiTest;

}  // namespace

// The size is the parent's size times the anchor span, plus sizeDelta. The pivot point lies
// between the anchors in proportion to the pivot, shifted by anchoredPosition, and the minimum
// corner is that point minus pivot times size. For the bottom-right row the point is (1920 - 60, 0
// + 40) = (1860, 40), and subtracting half of 100 by 50 gives (1810, 15).
TEST(RectTransform, PlacesItselfInItsParentsRectangle) {
    const std::vector<RectCase> cases = {
        {"centred", kScreen, {{.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, 0}, {200, 100}}, {{860, 490}, {200, 100}}},
        {"centred, moved", kScreen, {{.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {30, -40}, {200, 100}},
         {{890, 450}, {200, 100}}},
        {"top-left corner, pivot on the corner", kScreen, {{0, 1}, {0, 1}, {0, 1}, {10, -10}, {100, 50}},
         {{10, 1020}, {100, 50}}},
        {"bottom-right corner, centred pivot", kScreen, {{1, 0}, {1, 0}, {.5f, .5f}, {-60, 40}, {100, 50}},
         {{1810, 15}, {100, 50}}},
        {"stretched full", kScreen, {{0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {0, 0}}, kScreen},
        {"stretched with margins", kScreen, {{0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {-20, -40}}, {{10, 20}, {1900, 1040}}},
        {"stretched, off-centre pivot moved", kScreen, {{0, 0}, {1, 1}, {0, 0}, {5, 5}, {-20, -40}},
         {{5, 5}, {1900, 1040}}},
        {"bar along the bottom", kScreen, {{0, 0}, {1, 0}, {.5f, 0}, {0, 0}, {0, 80}}, {{0, 0}, {1920, 80}}},
        {"inside an offset parent", {{100, 200}, {400, 300}}, {{1, 1}, {1, 1}, {1, 1}, {0, 0}, {50, 50}},
         {{450, 450}, {50, 50}}},
        {"stretched over part of an offset parent", {{100, 200}, {400, 300}},
         {{.25f, 0}, {.75f, 1}, {.5f, .5f}, {0, 0}, {0, -100}}, {{200, 250}, {200, 200}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RectTransform rt;
        apply(rt, c.layout);
        const Rect r = rt.rectIn(c.parent);
        // Exact comparison works because the fractions used are quarters and halves, which floats
        // hold without rounding.
        EXPECT_EQ(r.min, c.expected.min);
        EXPECT_EQ(r.size, c.expected.size);
    }
}

TEST_F(RectTransformTest, LayoutWalksUpToTheOutermostCanvas) {
    GameObject* root = GameObject::create("Canvas");
    root->addComponent<Canvas>()->referenceResolution = {1280, 720};
    // None of these values may show in the result: the outermost canvas ignores its own
    // RectTransform and fills the reference resolution.
    apply(*root->addComponent<RectTransform>(), {{.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {999, 999}, {1, 1}});
    GameObject* panel = GameObject::create("Panel", root);
    // Stretched with negative deltas, this gives 1280 - 80 = 1200 by 720 - 120 = 600, centred at
    // (40, 60).
    apply(*panel->addComponent<RectTransform>(), {{0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {-80, -120}});
    GameObject* group = GameObject::create("Group", panel);  // no RectTransform: passes the panel through
    GameObject* inner = GameObject::create("InnerCanvas", group);
    inner->addComponent<Canvas>();  // a nested canvas lays out like any child
    apply(*inner->addComponent<RectTransform>(), {{0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {0, 0}});
    GameObject* close = GameObject::create("Close", inner);
    auto* closeRect = close->addComponent<RectTransform>();
    // The inner canvas keeps the panel's rectangle, whose top-right corner is (1240, 660). Moving
    // by -10 and subtracting the full size of 64 for pivot 1 gives (1166, 586).
    apply(*closeRect, {{1, 1}, {1, 1}, {1, 1}, {-10, -10}, {64, 64}});

    EXPECT_EQ(root->getComponent<RectTransform>()->layoutRect(), (Rect{{0, 0}, {1280, 720}}));
    EXPECT_EQ(panel->getComponent<RectTransform>()->layoutRect(), (Rect{{40, 60}, {1200, 600}}));
    EXPECT_EQ(closeRect->layoutRect(), (Rect{{1166, 586}, {64, 64}}));
}

TEST_F(RectTransformTest, WithoutACanvasTheDefaultReferenceLayoutApplies) {
    GameObject* loose = GameObject::create("Loose");
    auto* rt = loose->addComponent<RectTransform>();
    apply(*rt, {{0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {0, 0}});
    EXPECT_EQ(rt->layoutRect(), kScreen);
}

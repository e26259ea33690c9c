/*
 * Runs one table of bounding spheres through the visibility filter in a single call, then looks up
 * each item's index in the result and compares it with the expected outcome.
 */
#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "engine/render/VisibilityFilter.h"
#include "engine/scene3d/Camera.h"

using namespace engine;

namespace {
DrawItem itemAt(glm::vec3 center, int layer = 0, float radius = 0.5f) {
    DrawItem d;
    d.center = center;
    d.radius = radius;
    d.layer = layer;
    return d;
}

class VisibilityTest : public rendertest::RuntimeTest {};
}  // namespace

TEST_F(VisibilityTest, CameraDrawsWhatItsMaskDistancesAndViewAllow) {
    Camera* c = make("Cam")->addComponent<Camera>();
    c->farClip = 300.0f;
    // Tighter than the far clip of 300, so the layer 9 item at 60 fails on its layer's distance
    // alone.
    c->setLayerCullDistance(9, 50.0f);
    // Clears bit 5 and leaves the other layers drawn.
    c->cullingMask = ~(1 << 5);
    struct Case {
        const char* what;
        DrawItem item;
        bool seen;
    };
    // Radius counts as well as centre: 305 - 10 = 295 falls inside the far clip, and -3 + 10 = 7
    // reaches ahead of the camera.
    const Case cases[] = {
        {"ahead", itemAt({0, 0, 20}), true},
        {"behind", itemAt({0, 0, -20}), false},
        {"far off to the side", itemAt({200, 0, 20}), false},
        {"beyond the far clip", itemAt({0, 0, 310}), false},
        {"its edge inside the far clip", itemAt({0, 0, 305}, 0, 10.0f), true},
        {"within its layer's distance", itemAt({0, 0, 45}, 9), true},
        {"beyond its layer's distance", itemAt({0, 0, 60}, 9), false},
        {"on a masked layer", itemAt({0, 0, 10}, 5), false},
        {"big and centred behind, reaching into view", itemAt({0, 0, -3}, 0, 10.0f), true},
    };
    std::vector<DrawItem> items;
    // Same order as the table, so index i names both an item and its case.
    for (const Case& k : cases) items.push_back(k.item);
    std::vector<uint32_t> visible;
    visibleItems(items, CameraVisibility::of(*c, 16.0f / 9.0f), visible);
    for (uint32_t i = 0; i < items.size(); ++i) {
        const bool seen = std::find(visible.begin(), visible.end(), i) != visible.end();
        EXPECT_EQ(seen, cases[i].seen) << cases[i].what;
    }
    // The lookups above ignore order, so it needs its own check.
    EXPECT_TRUE(std::is_sorted(visible.begin(), visible.end())) << "drawing order is kept";
}

// Framing a model's bounds for its picture: whatever the model's size, shape or place,
// all of it is in the picture and it fills the picture up to the margin.
#include <algorithm>
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "engine/render/ThumbnailCamera.h"

using namespace engine;

// Projects the eight corners of each model's bounds through the framed view and measures where
// they land in the picture. Every corner must be in front of the camera and within its depth
// range, and the rectangle around them must be centred and touch the margin along its longer side.
// The corners are enough because a box in front of the camera projects inside the outline of its
// projected corners. The cases stretch the framing with thin, flat, tiny, off-centre, turned and
// swapped bounds.
TEST(ThumbnailCamera, TheWholeModelFillsThePictureInsideItsMargin) {
    struct Case {
        const char* name;
        glm::vec3 lo, hi;
        float yaw;
    };
    const std::vector<Case> cases = {
        {"a car, long along its heading", {-0.9f, 0.0f, -2.2f}, {0.9f, 1.4f, 2.2f}, 0.0f},
        {"a lamp post, tall and thin", {-0.1f, 0.0f, -0.1f}, {0.1f, 5.0f, 1.4f}, 0.0f},
        {"a flat marking", {-5.0f, 0.01f, -5.0f}, {5.0f, 0.01f, 5.0f}, 0.0f},
        {"a phone, tiny and away from its origin", {1.96f, 2.92f, -0.005f}, {2.04f, 3.08f, 0.005f}, 0.0f},
        {"a car seen from its side", {-0.9f, 0.0f, -2.2f}, {0.9f, 1.4f, 2.2f}, 90.0f},
        {"bounds given the wrong way round", {0.9f, 1.4f, 2.2f}, {-0.9f, 0.0f, -2.2f}, 0.0f},
    };
    for (const Case& c : cases) {
        const ViewSetup v = ThumbnailCamera::frame(c.lo, c.hi, c.yaw, 256);
        EXPECT_EQ(v.width, 256) << c.name;
        EXPECT_EQ(v.height, 256) << c.name;
        EXPECT_EQ(v.clear, Camera::ClearFlags::Nothing) << c.name;
        // Starts inside out, so the first corner replaces both limits.
        glm::vec2 least(1e9f), most(-1e9f);
        for (int i = 0; i < 8; ++i) {
            // The three bits of i choose low or high on each axis: i = 5 is high x, low y, high z.
            const glm::vec3 corner((i & 1) ? c.hi.x : c.lo.x, (i & 2) ? c.hi.y : c.lo.y, (i & 4) ? c.hi.z : c.lo.z);
            const glm::vec4 clip = v.projection * v.view * glm::vec4(corner, 1.0f);
            // Has to hold before the division below, since a point behind the camera would be
            // mirrored into the picture and could pass the other checks.
            ASSERT_GT(clip.w, 0.0f) << c.name << ": a corner behind the camera";
            const glm::vec3 ndc = glm::vec3(clip) / clip.w;
            EXPECT_LE(std::abs(ndc.z), 1.0f) << c.name << ": a corner clipped by depth";
            least = glm::min(least, glm::vec2(ndc));
            most = glm::max(most, glm::vec2(ndc));
        }
        // The picture is 2 units wide in these coordinates, so a margin given as a fraction of it
        // takes twice that from each side: a margin of 0.1 would leave -0.8 to 0.8. The last term
        // allows for rounding.
        const float inside = 1.0f - 2.0f * ThumbnailCamera::kMargin + 1e-4f;
        EXPECT_GE(least.x, -inside) << c.name;
        EXPECT_GE(least.y, -inside) << c.name;
        EXPECT_LE(most.x, inside) << c.name;
        EXPECT_LE(most.y, inside) << c.name;
        // The longer side of the model's outline reaches the margin on both ends; the
        // shorter one is centred.
        const glm::vec2 span = most - least, mid = (least + most) * 0.5f;
        EXPECT_NEAR(std::max(span.x, span.y), 2.0f * (1.0f - 2.0f * ThumbnailCamera::kMargin), 1e-3f) << c.name;
        EXPECT_NEAR(mid.x, 0.0f, 1e-3f) << c.name;
        EXPECT_NEAR(mid.y, 0.0f, 1e-3f) << c.name;
    }
}

TEST(ThumbnailCamera, LooksAtTheFrontFromAboveAndAlwaysHasARealView) {
    const ViewSetup v = ThumbnailCamera::frame({-1, 0, -1}, {1, 2, 1}, 0.0f, 128);
    EXPECT_GT(v.eye.z, 1.0f) << "models face +Z: the camera stands in front";
    // The box is 2 high, so 1 is the height of its middle.
    EXPECT_GT(v.eye.y, 1.0f) << "and looks down on it";
    EXPECT_NE(v.eye.x, 0.0f) << "from one side, so its depth shows";

    // Both degenerate inputs at once: bounds that are a single point and a picture of 0 pixels,
    // which is raised to 1.
    const ViewSetup point = ThumbnailCamera::frame({3, 3, 3}, {3, 3, 3}, 0.0f, 0);
    EXPECT_EQ(point.width, 1);
    for (int col = 0; col < 4; ++col) {
        for (int row = 0; row < 4; ++row) {
            EXPECT_TRUE(std::isfinite(point.projection[col][row]) && std::isfinite(point.view[col][row]))
                << "a model without size still gets finite matrices";
        }
    }
}

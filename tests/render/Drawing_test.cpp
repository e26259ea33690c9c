// The renderer's arithmetic that needs no GL context: ribbons, shadows, lighting,
// pixels, frame statistics.
#include <cmath>

#include <gtest/gtest.h>
#include <glm/geometric.hpp>

#include "RenderFixture.h"
#include "engine/render/FrameStats.h"
#include "engine/render/LineRibbon.h"
#include "engine/render/SceneLighting.h"
#include "engine/render/Screenshot.h"
#include "engine/render/ShadowFit.h"
#include "engine/scene3d/Light.h"
#include "engine/scene3d/RenderSettings.h"

using namespace engine;

// appendRibbon() adds to the list and never clears it, six vertices a segment, so the test empties
// the list itself between its parts.
TEST(LineRibbon, FacesTheEyeAtTheGivenWidth) {
    std::vector<LineVertex> out;
    const glm::vec3 eye{2, 1000, 2};
    appendRibbon({{0, 0, 0}, {0, 0, 0}, {0, 0, 5}, {5, 0, 5}}, 0.4f, glm::vec4(1.0f), eye, out);
    ASSERT_EQ(out.size(), 12u) << "two segments of two triangles; the repeated point is skipped";
    for (size_t t = 0; t < out.size(); t += 3) {
        // The cross product of two edges is the triangle's normal. Pointing along y, up or down,
        // means that the triangle lies flat.
        const glm::vec3 n = glm::cross(out[t + 1].position - out[t].position, out[t + 2].position - out[t].position);
        EXPECT_NEAR(std::abs(glm::normalize(n).y), 1.0f, 1e-3f) << "seen from high above, it lies flat";
    }
    // The first two vertices lie across the line from each other, so their distance is the full
    // width and not half of it.
    EXPECT_NEAR(glm::length(out[1].position - out[0].position), 0.4f, 1e-5f);

    out.clear();
    // A single point has no direction, a zero width no area, and a NaN point would spread into the
    // vertices. Each must add nothing at all.
    appendRibbon({{0, 0, 0}}, 0.4f, glm::vec4(1.0f), eye, out);
    appendRibbon({{0, 0, 0}, {1, 0, 0}}, 0.0f, glm::vec4(1.0f), eye, out);
    appendRibbon({{0, 0, 0}, {std::nanf(""), 0, 0}}, 0.4f, glm::vec4(1.0f), eye, out);
    EXPECT_TRUE(out.empty());
    // Looking straight along the line still gives it a width, never NaN.
    appendRibbon({{0, 0, 0}, {0, 0, 5}}, 0.4f, glm::vec4(1.0f), {0, 0, -5}, out);
    // The eye at (0, 0, -5) is on the line's own axis, so the cross product of line and view
    // direction is zero. Normalising that would give NaN, hence another sideways direction is
    // needed.
    ASSERT_EQ(out.size(), 6u);
    for (const LineVertex& v : out) EXPECT_TRUE(std::isfinite(v.position.x));
}

TEST(ShadowFit, CoversTheSquareAroundTheFocusAndHoldsStillForSmallMoves) {
    const glm::vec3 sun = glm::normalize(glm::vec3(0.3f, -1.0f, 0.5f));
    const glm::mat4 m = fitShadowMap({10, 0, 10}, sun, 100.0f, 2048);
    // The map spans 100 units, 50 to each side of the focus. The second point is 40 away along x,
    // the third 40 away along z and 30 up.
    for (glm::vec3 p : {glm::vec3(10, 0, 10), glm::vec3(50, 0, 10), glm::vec3(10, 30, -30)}) {
        const glm::vec4 c = m * glm::vec4(p, 1.0f);
        EXPECT_LE(std::abs(c.x / c.w), 1.0f) << p.x;
        EXPECT_LE(std::abs(c.y / c.w), 1.0f) << p.z;
        EXPECT_LE(std::abs(c.z / c.w), 1.0f) << "within the depth range";
    }
    // A texel covers 100 / 2048, about 0.049 units, and the focus moved by 0.001. The matrices
    // must be exactly equal, since even a tiny shift makes shadow edges shimmer as the focus
    // moves.
    EXPECT_EQ(fitShadowMap({10.001f, 0, 10}, sun, 100.0f, 2048), m) << "less than a texel: the same map";
    // Light coming straight down is parallel to the usual up vector, which leaves a look-at matrix
    // without a sideways axis unless another up is chosen.
    const glm::mat4 down = fitShadowMap({0, 0, 0}, {0, -1, 0}, 50.0f, 1024);
    // One NaN or infinity among the four makes their sum non-finite too, so a single check covers
    // the column.
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(std::isfinite(down[i][0] + down[i][1] + down[i][2] + down[i][3]));
}

namespace {
class LightingTest : public rendertest::RuntimeTest {};
}  // namespace

TEST_F(LightingTest, SunAndFogReachTheShadersInTheirTerms) {
    RenderSettings settings;
    const SceneLighting dark = SceneLighting::from(nullptr, settings);
    // A null light is allowed and gives a black sun, so callers need no special case for a scene
    // without one.
    EXPECT_EQ(dark.sunColor, glm::vec3(0.0f)) << "no sun, only ambient light";
    EXPECT_EQ(dark.fogMode, 0);

    Light* sun = make("Sun")->addComponent<Light>();
    sun->transform().setEulerAngles({90, 0, 0});
    sun->intensity = 2.0f;
    sun->color = {1.0f, 0.5f, 0.25f, 1.0f};
    sun->shadowStrength = 0.0f;
    settings.fog = true;
    settings.fogMode = RenderSettings::FogMode::Linear;
    settings.fogStartDistance = 300.0f;
    settings.fogEndDistance = 100.0f;
    const SceneLighting l = SceneLighting::from(sun, settings);
    EXPECT_NEAR(l.sunDirection.y, -1.0f, 1e-5f) << "pitched 90 degrees, it shines straight down";
    // Intensity is multiplied into the colour, 2 * (1, 0.5, 0.25), and the alpha is dropped.
    EXPECT_EQ(l.sunColor, glm::vec3(2.0f, 1.0f, 0.5f));
    EXPECT_EQ(l.shadows, Light::Shadows::None) << "shadows of no strength are no shadows";
    // Zero stands for no fog, as above, and linear fog is 1.
    EXPECT_EQ(l.fogMode, 1);
    EXPECT_LT(l.fogStart, l.fogEnd) << "given the wrong way round, still in order";
}

TEST(RenderSettings, FogVisibilityByMode) {
    using M = RenderSettings::FogMode;
    struct Case {
        M mode;
        float start, end, density, distance, visible;
    };
    // Linear fog from 100 to 300 leaves (300 - 200) / 200 = 0.5 visible at 200, and the same with
    // the ends swapped. Equal ends must not divide by zero: beyond them nothing is visible.
    // Density 0.01 at 100 gives an exponent of 1, whose square is also 1, so both exponential
    // modes agree. A negative density counts as no fog.
    const Case cases[] = {
        {M::Linear, 100, 300, 0, 50, 1.0f},
        {M::Linear, 100, 300, 0, 200, 0.5f},
        {M::Linear, 100, 300, 0, 400, 0.0f},
        {M::Linear, 300, 100, 0, 200, 0.5f},
        {M::Linear, 100, 100, 0, 150, 0.0f},
        {M::Exponential, 0, 0, 0.01f, 100, std::exp(-1.0f)},
        {M::ExponentialSquared, 0, 0, 0.01f, 100, std::exp(-1.0f)},
        {M::Exponential, 0, 0, -1.0f, 100, 1.0f},
    };
    for (const Case& c : cases) {
        RenderSettings s;
        s.fog = true;
        s.fogMode = c.mode;
        s.fogStartDistance = c.start;
        s.fogEndDistance = c.end;
        s.fogDensity = c.density;
        EXPECT_NEAR(s.fogVisibility(c.distance), c.visible, 1e-5f) << int(c.mode) << " at " << c.distance;
    }
    RenderSettings off;
    // Fog is off by default, and then distance does not matter.
    EXPECT_EQ(off.fogVisibility(1e6f), 1.0f);
}

TEST(Screenshot, FlipsRowsTopDown) {
    std::vector<uint8_t> px{1, 1, 2, 2, 3, 3};  // three rows of one two-channel pixel
    // The arguments after the pixels are width, height and channels, so a row here is 1 * 2 bytes.
    flipRows(px, 1, 3, 2);
    EXPECT_EQ(px, (std::vector<uint8_t>{3, 3, 2, 2, 1, 1}));
    std::vector<uint8_t> tooShort{1, 2};
    // A 4 x 4 image with three channels needs 48 bytes, and the buffer has two.
    flipRows(tooShort, 4, 4, 3);
    EXPECT_EQ(tooShort, (std::vector<uint8_t>{1, 2})) << "a short buffer is left alone, not overrun";
}

TEST(FrameStats, AveragesTheRecentFramesOnly) {
    FrameStats s;
    // With no frames recorded the rate is 0 and not a division by zero.
    EXPECT_EQ(s.fps(), 0.0);
    // The second loop fills the whole window, so the slow 0.1 s frames must be gone: 1 / 0.02 =
    // 50. Were both kept, the mean of 0.06 s would give about 16.7.
    for (size_t i = 0; i < FrameStats::kWindow; ++i) s.add({0.001, 0.002, 0.003, 0.1});
    for (size_t i = 0; i < FrameStats::kWindow; ++i) s.add({0.002, 0.004, 0.006, 0.02});
    EXPECT_NEAR(s.fps(), 50.0, 1e-9);
    EXPECT_NEAR(s.average().drawing, 0.006, 1e-12);
}

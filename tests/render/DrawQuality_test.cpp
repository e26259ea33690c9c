#include <gtest/gtest.h>

#include "engine/render/DrawQuality.h"
#include "engine/scene3d/RenderSettings.h"

using namespace engine;

// The game's high setting (level 4) and the level above it draw the world as it always
// was: every pixel, soft shadows from the fine map, edges smoothed.
TEST(DrawQuality, TheHighestLevelsDrawInFull) {
    const RenderSettings settings;
    for (int level : {4, 5}) {
        const DrawQuality q = DrawQuality::forLevel(level, settings);
        EXPECT_EQ(q.renderScale, 1.0f) << level;
        EXPECT_EQ(q.shadows, Light::Shadows::Soft) << level;
        EXPECT_EQ(q.shadowResolution, 2048) << level;
        EXPECT_TRUE(q.smoothEdges) << level;
        EXPECT_EQ(q.pictureSize({1280, 720}), glm::ivec2(1280, 720)) << level;
    }
}

// Each level down gives up something and never gets back what a higher one had.
TEST(DrawQuality, NoLevelCostsMoreThanTheOneAboveIt) {
    const RenderSettings settings;
    for (int level = 1; level <= 5; ++level) {
        const DrawQuality lo = DrawQuality::forLevel(level - 1, settings);
        const DrawQuality hi = DrawQuality::forLevel(level, settings);
        EXPECT_LE(lo.renderScale, hi.renderScale) << level;
        EXPECT_LE(int(lo.shadows), int(hi.shadows)) << level;
        EXPECT_LE(lo.shadowResolution, hi.shadowResolution) << level;
        EXPECT_GE(lo.coarseShapesBelow, hi.coarseShapesBelow) << level;
        EXPECT_LE(int(lo.smoothEdges), int(hi.smoothEdges)) << level;
    }
    const DrawQuality low = DrawQuality::forLevel(1, settings);
    EXPECT_LT(low.renderScale, 1.0f);
    EXPECT_FALSE(low.smoothEdges);
}

TEST(DrawQuality, LevelsOutsideTheTableTakeItsEnds) {
    const RenderSettings settings;
    EXPECT_EQ(DrawQuality::forLevel(-3, settings).renderScale, DrawQuality::forLevel(0, settings).renderScale);
    EXPECT_EQ(DrawQuality::forLevel(-3, settings).shadows, DrawQuality::forLevel(0, settings).shadows);
    EXPECT_EQ(DrawQuality::forLevel(99, settings).renderScale, 1.0f);
    EXPECT_TRUE(DrawQuality::forLevel(99, settings).smoothEdges);
}

// A scene may ask for smoothing from a lower level; a picture drawn at fewer pixels is
// still only stretched, since the filter works pixel for pixel.
TEST(DrawQuality, OnlyAFullSizePictureIsSmoothed) {
    RenderSettings settings;
    settings.smoothEdgesFromQuality = 0;
    EXPECT_FALSE(DrawQuality::forLevel(1, settings).smoothEdges);
    EXPECT_TRUE(DrawQuality::forLevel(4, settings).smoothEdges);
    settings.smoothEdgesFromQuality = 6;
    EXPECT_FALSE(DrawQuality::forLevel(5, settings).smoothEdges);
}

TEST(DrawQuality, PictureSizeRoundsAndNeverVanishes) {
    DrawQuality q;
    q.renderScale = 0.75f;
    EXPECT_EQ(q.pictureSize({1280, 720}), glm::ivec2(960, 540));
    EXPECT_EQ(q.pictureSize({1279, 1}), glm::ivec2(959, 1));
    q.renderScale = 0.5f;
    EXPECT_EQ(q.pictureSize({1, 1}), glm::ivec2(1, 1));
}

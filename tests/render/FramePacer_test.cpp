#include <cmath>

#include <gtest/gtest.h>

#include "engine/render/FramePacer.h"

using engine::FramePacer;

TEST(FramePacer, HoldsACapWithoutBurstingAfterAStall) {
    FramePacer none(std::nullopt);
    EXPECT_EQ(none.waitAfter(0.0, 0.001), 0.0);
    for (double bad : {0.0, -5.0, std::nan("")}) EXPECT_FALSE(FramePacer(bad).capped());

    FramePacer p(50.0);  // 20 ms a frame
    EXPECT_NEAR(p.waitAfter(0.000, 0.005), 0.015, 1e-9);
    EXPECT_NEAR(p.waitAfter(0.020, 0.030), 0.010, 1e-9) << "frames start on a steady grid";
    // A frame that took 100 ms: no wait, and the next frame does not try to make up
    // the lost frames at once.
    EXPECT_EQ(p.waitAfter(0.040, 0.140), 0.0);
    EXPECT_NEAR(p.waitAfter(0.140, 0.141), 0.019, 1e-9);
}

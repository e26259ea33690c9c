/*
 * Checks the geometry computed for a chart with bars and a line, without any runtime or drawing.
 * One test works through exact positions, the other feeds in awkward series and asks only that the
 * result stays finite and within the box.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "engine/ui/ChartLayout.h"

using namespace engine;

namespace {

// A 100 x 100 box at (10, 20) without padding: values map straight onto its height.
constexpr Rect kChartBox{{10.0f, 20.0f}, {100.0f, 100.0f}};

TEST(ChartLayoutTest, BarsGrowUpAndDownFromOneZeroLine) {
    // Bars and line share one range, -10 to 30, so the box's height of 100 gives 2.5 per unit.
    // Zero lies 10 units up, at 20 + 25 = 45, and the bar of 30 reaches 45 + 75 = 120, the top
    // edge.
    const ChartLayout l = ChartLayout::of({30.0f, -10.0f}, {30.0f, 20.0f}, kChartBox, 0.5f, 0.0f);
    EXPECT_FLOAT_EQ(l.low, -10.0f);
    EXPECT_FLOAT_EQ(l.high, 30.0f);
    EXPECT_FLOAT_EQ(l.zeroY, 20.0f + 25.0f);
    ASSERT_EQ(l.bars.size(), 2u);
    // Two slots of 50: bars of 25 centred in them.
    EXPECT_FLOAT_EQ(l.bars[0].rect.min.x, 10.0f + 12.5f);
    EXPECT_FLOAT_EQ(l.bars[0].rect.size.x, 25.0f);
    EXPECT_FLOAT_EQ(l.bars[0].rect.min.y, l.zeroY);
    EXPECT_FLOAT_EQ(l.bars[0].rect.max().y, 120.0f);
    EXPECT_FALSE(l.bars[0].negative);
    EXPECT_TRUE(l.bars[1].negative);
    EXPECT_FLOAT_EQ(l.bars[1].rect.min.y, 20.0f);
    EXPECT_FLOAT_EQ(l.bars[1].rect.max().y, l.zeroY);
    ASSERT_EQ(l.line.size(), 2u);
    // Line points sit in the middle of their slots: the second is at 50 + 25 = 75 across, and its
    // value 20 is 30 units above the low end, 75 up.
    EXPECT_FLOAT_EQ(l.line[1].x, 10.0f + 75.0f);
    EXPECT_FLOAT_EQ(l.line[1].y, 20.0f + 75.0f);
}

TEST(ChartLayoutTest, DegenerateSeriesStayInsideTheBox) {
    struct ChartEdgeCase {
        const char* what;
        std::vector<float> bars, line;
    };
    const float inf = std::numeric_limits<float>::infinity();
    const std::vector<ChartEdgeCase> cases = {
        {"nothing", {}, {}},
        {"all zero", {0.0f, 0.0f}, {0.0f}},
        {"not finite", {std::nanf(""), inf}, {-inf}},
        {"only a line", {}, {-5.0f, -7.0f, -2.0f}},
    };
    for (const auto& c : cases) {
        const ChartLayout l = ChartLayout::of(c.bars, c.line, kChartBox, 0.7f, 4.0f);
        // The range must stay open even when there are no values or all are zero, since scaling by
        // a span of nothing would divide by zero.
        EXPECT_LT(l.low, l.high) << c.what;
        EXPECT_GE(l.zeroY, kChartBox.min.y) << c.what;
        // The line-only case has just negative values, yet the zero line must still fall inside
        // the box.
        EXPECT_LE(l.zeroY, kChartBox.max().y) << c.what;
        for (const auto& b : l.bars) {
            EXPECT_TRUE(std::isfinite(b.rect.min.y) && std::isfinite(b.rect.size.y)) << c.what;
            EXPECT_GE(b.rect.min.x, kChartBox.min.x) << c.what;
            EXPECT_LE(b.rect.max().x, kChartBox.max().x) << c.what;
        }
        for (const auto& p : l.line) {
            EXPECT_GE(p.y, kChartBox.min.y) << c.what;
            EXPECT_LE(p.y, kChartBox.max().y) << c.what;
        }
    }
}

}  // namespace

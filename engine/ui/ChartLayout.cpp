/*
 * Turns two value series into bar rectangles and line points. One pass over both finds the shared
 * range, padding then shrinks the box to the plot area, and yOf maps values into it. Bars and
 * points use the same slot centres, so entry i of each lines up.
 */
#include "engine/ui/ChartLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/Chart.h"

namespace engine {

namespace {

// A single NaN or infinity would otherwise spoil the range and with it every position.
float chartValue(float v) { return std::isfinite(v) ? v : 0.0f; }

}  // namespace

ChartLayout ChartLayout::of(const Chart& chart, const Rect& box) {
    return of(chart.bars, chart.line, box, chart.barWidth, chart.padding);
}

ChartLayout ChartLayout::of(const std::vector<float>& bars, const std::vector<float>& line, const Rect& box,
                            float barWidth, float padding) {
    ChartLayout out;
    const size_t slots = std::max(bars.size(), line.size());
    // Starting both ends at zero is what keeps zero inside the range.
    float low = 0.0f, high = 0.0f;
    for (const float v : bars) {
        low = std::min(low, chartValue(v));
        high = std::max(high, chartValue(v));
    }
    for (const float v : line) {
        low = std::min(low, chartValue(v));
        high = std::max(high, chartValue(v));
    }
    // All zero (or nothing at all): a unit scale with zero at the bottom.
    if (high <= low) high = low + 1.0f;
    out.low = low;
    out.high = high;

    // Padding stops at half the shorter side: 15 in a 100×20 box becomes 10, leaving a plot of
    // height 0 rather than a negative one.
    const float pad = std::clamp(std::isfinite(padding) ? padding : 0.0f, 0.0f,
                                 std::min(box.size.x, box.size.y) * 0.5f);
    const glm::vec2 origin = box.min + glm::vec2(pad);
    const glm::vec2 size = glm::max(box.size - glm::vec2(2.0f * pad), glm::vec2(0.0f));
    // With low -50, high 100 and a height of 150, zero lies 50 above the plot's bottom. The range
    // was made non-zero above, so the division holds.
    const auto yOf = [&](float v) { return origin.y + (chartValue(v) - low) / (high - low) * size.y; };
    out.zeroY = yOf(0.0f);
    // Leaves before dividing by the slot count; the range and zero line are already set.
    if (slots == 0) return out;

    const float slot = size.x / static_cast<float>(slots);
    const float width = slot * std::clamp(std::isfinite(barWidth) ? barWidth : 0.0f, 0.0f, 1.0f);
    out.bars.reserve(bars.size());
    for (size_t i = 0; i < bars.size(); ++i) {
        // A width of 200 with 4 slots gives centres at 25, 75, 125 and 175 from the left; a
        // barWidth of 0.7 makes each bar 35 wide.
        const float centre = origin.x + slot * (static_cast<float>(i) + 0.5f);
        const float top = yOf(bars[i]);
        // For a negative value `top` lies below the zero line, so the lower of the two is the
        // rectangle's base and its height stays positive.
        const float bottom = std::min(top, out.zeroY);
        Bar bar;
        bar.rect = Rect{{centre - width * 0.5f, bottom}, {width, std::abs(top - out.zeroY)}};
        bar.negative = chartValue(bars[i]) < 0.0f;
        out.bars.push_back(bar);
    }
    out.line.reserve(line.size());
    for (size_t i = 0; i < line.size(); ++i) {
        out.line.emplace_back(origin.x + slot * (static_cast<float>(i) + 0.5f), yOf(line[i]));
    }
    return out;
}

}  // namespace engine

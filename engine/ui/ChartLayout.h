#pragma once

#include <vector>

#include <glm/vec2.hpp>

#include "engine/ui/Rect.h"

namespace engine {

class Chart;

// Where a chart's bars and line points fall inside its rectangle (layout units, bottom-left
// origin). Entry i of either series sits in the i-th of as many equal slots as the longer
// series has entries; the vertical scale runs from the smallest to the largest value of
// both series, zero always included, so bars grow up or down from one zero line. Values
// that are not finite count as zero.
struct ChartLayout {
    struct Bar {
        Rect rect;
        bool negative = false;
    };

    std::vector<Bar> bars;
    std::vector<glm::vec2> line;
    float zeroY = 0.0f;
    float low = 0.0f;   // value at the bottom of the plot area
    float high = 0.0f;  // value at its top

    static ChartLayout of(const Chart& chart, const Rect& box);
    static ChartLayout of(const std::vector<float>& bars, const std::vector<float>& line, const Rect& box,
                          float barWidth, float padding);
};

}  // namespace engine

/*
 * Holds the chart's data entry and its field registration; the geometry is worked out separately
 * by ChartLayout.
 */
#include "engine/ui/Chart.h"

#include <utility>

namespace engine {

// Takes both vectors by value, so a caller can move them in. Their lengths may differ, and an
// empty one clears that series.
void Chart::setSeries(std::vector<float> barValues, std::vector<float> lineValues) {
    bars = std::move(barValues);
    line = std::move(lineValues);
}

void Chart::reflect(TypeBuilder<Chart>& b) {
    b.field("bars", &Chart::bars)
        .field("line", &Chart::line)
        .field("positiveColor", &Chart::positiveColor)
        .field("negativeColor", &Chart::negativeColor)
        .field("lineColor", &Chart::lineColor)
        .field("axisColor", &Chart::axisColor)
        .field("barWidth", &Chart::barWidth)
        .field("lineWidth", &Chart::lineWidth)
        .field("padding", &Chart::padding);
}

}  // namespace engine

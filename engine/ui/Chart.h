#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Registry.h"
#include "engine/core/TypeDesc.h"

namespace engine {

// A small chart drawn in its UI rectangle: one series as bars (coloured by sign) and one
// as a line over them, sharing one vertical scale that always includes zero. Either
// series may be empty. Whoever owns the numbers fills `bars` and `line`; the renderer
// draws what ChartLayout makes of them.
class Chart : public Component {
public:
    std::vector<float> bars;
    std::vector<float> line;
    Color positiveColor{0.25f, 0.69f, 0.35f, 1.0f};
    Color negativeColor{0.78f, 0.27f, 0.23f, 1.0f};
    Color lineColor{0.95f, 0.76f, 0.31f, 1.0f};
    Color axisColor{1.0f, 1.0f, 1.0f, 0.45f};
    float barWidth = 0.7f;   // share of a bar's slot that the bar fills, 0 to 1
    float lineWidth = 3.0f;  // in reference pixels
    float padding = 6.0f;    // space kept free inside the rectangle, in reference pixels

    // Replaces both series at once.
    void setSeries(std::vector<float> barValues, std::vector<float> lineValues);

    static void reflect(TypeBuilder<Chart>& b);
};

}  // namespace engine

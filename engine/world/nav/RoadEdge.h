#pragma once

#include <cstdint>

#include "engine/core/TypeDesc.h"

namespace engine {

// One road of a RoadNetwork as a scene writes it: the indices of the two
// intersections it joins, its width, and whether it runs both ways.
struct RoadEdge {
    int32_t from = 0;
    int32_t to = 0;
    float width = 7.0f;
    bool bidirectional = true;

    static void reflect(RecordBuilder<RoadEdge>& r) {
        r.field("from", &RoadEdge::from)
            .field("to", &RoadEdge::to)
            .field("width", &RoadEdge::width)
            .field("bidirectional", &RoadEdge::bidirectional);
    }
};

}  // namespace engine

/*
 * Converts the listed intersections and roads into a RoadGraph in world positions. The graph is a
 * snapshot: later changes to the lists or the transform show only after rebuild, which awake and
 * the first call of graph also run.
 */
#include "engine/world/nav/RoadNetwork.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"

namespace engine {

const RoadGraph& RoadNetwork::graph() {
    if (!built_) rebuild();
    return graph_;
}

void RoadNetwork::rebuild() {
    graph_.clear();
    built_ = true;
    // Graph index of each listed intersection, -1 for one left out.
    std::vector<int> index(nodes.size(), -1);
    for (size_t i = 0; i < nodes.size(); ++i) {
        index[i] = graph_.addNode(transform().transformPoint(nodes[i]));
        if (index[i] < 0)
            log::warn("RoadNetwork on '{}': intersection {} is not a finite position; it and its roads are left out",
                      gameObject()->path(), i);
    }
    // Skipped intersections shift the later ones, so roads go through this table: if the second of
    // three is left out, index holds 0, -1, 1 and a road from 0 to 2 becomes 0 to 1.
    const auto graphIndex = [&](int32_t listed) { return listed >= 0 && size_t(listed) < nodes.size() ? index[size_t(listed)] : -1; };
    for (size_t i = 0; i < edges.size(); ++i) {
        const RoadEdge& e = edges[i];
        const int a = graphIndex(e.from);
        const int b = graphIndex(e.to);
        // addRoad also refuses a road from a node to itself or a bad width, and those share this
        // warning.
        if (a < 0 || b < 0 || !graph_.addRoad(a, b, e.width, e.bidirectional)) {
            log::warn("RoadNetwork on '{}': road {} ({} to {}, width {}) does not join two known intersections; left out",
                      gameObject()->path(), i, e.from, e.to, e.width);
        }
    }
}

void RoadNetwork::awake() { rebuild(); }

void RoadNetwork::reflect(TypeBuilder<RoadNetwork>& b) {
    b.field("nodes", &RoadNetwork::nodes).field("edges", &RoadNetwork::edges).op("Rebuild", &RoadNetwork::rebuild);
}

}  // namespace engine

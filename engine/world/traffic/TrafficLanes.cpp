/*
 * Turns a road graph into straight lane lines and finds points on them, the lane to take next and
 * the lane nearest a place. The constructor does all the building and the queries only read. Lanes
 * are named by their index in lanes_, which can differ from the graph's own lane order because
 * lanes with almost no horizontal extent are left out. leaving_ holds those same indices, grouped
 * by starting node.
 */
#include "engine/world/traffic/TrafficLanes.h"

#include <algorithm>
#include <limits>

#include <glm/geometric.hpp>

#include "engine/core/Random.h"
#include "engine/world/nav/RoadGraph.h"

namespace engine {

TrafficLanes::TrafficLanes(const RoadGraph& graph, float rightShare) {
    leaving_.resize(graph.nodeCount());
    for (const RoadGraph::Lane& l : graph.lanes()) {
        const glm::vec3 a = graph.node(l.from), b = graph.node(l.to);
        glm::vec3 flat = b - a;
        flat.y = 0.0f;
        // Without a horizontal part, the right vector below could not be normalized.
        if (glm::length(flat) < 1e-3f) continue;
        Lane out;
        out.from = l.from;
        out.to = l.to;
        const glm::vec3 dir = glm::normalize(b - a);
        const glm::vec3 right = glm::normalize(glm::vec3(flat.z, 0.0f, -flat.x));
        // A lane heading +z has +x as its right: width 4 and share 0.25 move it 1 that way, and
        // the opposite lane 1 the other way.
        const glm::vec3 shift = right * (l.width * rightShare);
        out.start = a + shift;
        out.end = b + shift;
        out.direction = dir;
        out.length = glm::length(b - a);
        leaving_[size_t(l.from)].push_back(int(lanes_.size()));
        lanes_.push_back(out);
    }
}

glm::vec3 TrafficLanes::pointOn(size_t lane, float distance) const {
    const Lane& l = lanes_[lane];
    return l.start + l.direction * std::clamp(distance, 0.0f, l.length);
}

int TrafficLanes::next(size_t lane, Random& random) const {
    const Lane& l = lanes_[lane];
    const std::vector<int>& out = leaving_[size_t(l.to)];
    std::vector<int> onward;
    for (int candidate : out) {
        if (lanes_[size_t(candidate)].to != l.from) onward.push_back(candidate);
    }
    const std::vector<int>& pick = onward.empty() ? out : onward;
    if (pick.empty()) return -1;
    return pick[size_t(random.range(0, int(pick.size())))];
}

int TrafficLanes::nearest(const glm::vec3& point, float* along) const {
    int best = -1;
    float bestDist = std::numeric_limits<float>::max();
    for (size_t i = 0; i < lanes_.size(); ++i) {
        const Lane& l = lanes_[i];
        glm::vec3 d = l.direction;
        d.y = 0.0f;
        const float flatLen = glm::length(d);
        glm::vec3 rel = point - l.start;
        rel.y = 0.0f;
        // flatLen is the horizontal share of a sloped lane's length: with direction (0, 0.6, 0.8)
        // and length 10, t runs from 0 to 8, and t = 4 is reported as 5 along the lane.
        const float t = flatLen > 0.0f ? std::clamp(glm::dot(rel, d / flatLen), 0.0f, l.length * flatLen) : 0.0f;
        const glm::vec3 off = rel - (flatLen > 0.0f ? d / flatLen * t : glm::vec3(0.0f));
        const float dist = glm::dot(off, off);
        if (dist < bestDist) {
            bestDist = dist;
            best = int(i);
            if (along) *along = flatLen > 0.0f ? t / flatLen : 0.0f;
        }
    }
    return best;
}

}  // namespace engine

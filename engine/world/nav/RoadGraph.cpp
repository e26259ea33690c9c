/*
 * Stores intersections and directed lanes in parallel lists and searches them for routes. Node and
 * lane indices are positions in those lists, and nodes are only appended or cleared all together,
 * so an index holds until clear. shortestPath walks outgoing_ to reach the lanes that leave a
 * node.
 */
#include "engine/world/nav/RoadGraph.h"

#include <cmath>
#include <limits>
#include <queue>

#include <glm/geometric.hpp>

namespace engine {

int RoadGraph::addNode(const glm::vec3& position) {
    if (!std::isfinite(position.x) || !std::isfinite(position.y) || !std::isfinite(position.z)) return -1;
    nodes_.push_back(position);
    // Each node gets its lane list at once, so one index is valid in both nodes_ and outgoing_.
    outgoing_.emplace_back();
    return int(nodes_.size() - 1);
}

bool RoadGraph::addLane(int from, int to, float width) {
    const int n = int(nodes_.size());
    if (from < 0 || to < 0 || from >= n || to >= n || from == to) return false;
    if (!std::isfinite(width) || width < 0.0f) return false;
    // The size is the index the new lane is about to get, so this must run before the push to
    // lanes_.
    outgoing_[size_t(from)].push_back(int(lanes_.size()));
    lanes_.push_back(Lane{from, to, width, glm::distance(nodes_[size_t(from)], nodes_[size_t(to)])});
    return true;
}

bool RoadGraph::addRoad(int a, int b, float width, bool bidirectional) {
    if (!addLane(a, b, width)) return false;
    // The result needs no check: the reverse lane has the same nodes and width, which have just
    // passed.
    if (bidirectional) addLane(b, a, width);
    return true;
}

void RoadGraph::clear() {
    nodes_.clear();
    lanes_.clear();
    outgoing_.clear();
}

int RoadGraph::nearestNode(const glm::vec3& point) const {
    int best = -1;
    float bestSq = std::numeric_limits<float>::infinity();
    for (size_t i = 0; i < nodes_.size(); ++i) {
        const float dx = nodes_[i].x - point.x;
        const float dz = nodes_[i].z - point.z;
        const float d = dx * dx + dz * dz;
        // The strict comparison keeps the lowest index when two nodes are equally near.
        if (d < bestSq) {
            bestSq = d;
            best = int(i);
        }
    }
    return best;
}

std::vector<int> RoadGraph::shortestPath(int from, int to) const {
    const int n = int(nodes_.size());
    if (from < 0 || to < 0 || from >= n || to >= n) return {};
    if (from == to) return {from};

    const float inf = std::numeric_limits<float>::infinity();
    std::vector<float> cost(size_t(n), inf);
    std::vector<int> cameFrom(size_t(n), -1);
    std::vector<char> closed(size_t(n), 0);
    using Entry = std::pair<float, int>;  // estimated total, node
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
    const glm::vec3& goal = nodes_[size_t(to)];
    cost[size_t(from)] = 0.0f;
    open.emplace(glm::distance(nodes_[size_t(from)], goal), from);

    while (!open.empty()) {
        const int u = open.top().second;
        open.pop();
        // A node is queued again whenever a cheaper way to it is found, and the older entries stay
        // in the queue. This skips them once the node has been expanded.
        if (closed[size_t(u)]) continue;
        // The estimate never exceeds the real remaining length, so when the goal comes out first
        // no queued route can be shorter.
        if (u == to) break;
        closed[size_t(u)] = 1;
        for (int li : outgoing_[size_t(u)]) {
            const Lane& lane = lanes_[size_t(li)];
            const float c = cost[size_t(u)] + lane.length;
            if (c < cost[size_t(lane.to)]) {
                cost[size_t(lane.to)] = c;
                cameFrom[size_t(lane.to)] = u;
                // The priority is cost so far plus the straight line left: 40 travelled with 30 to
                // go queues as 70.
                open.emplace(c + glm::distance(nodes_[size_t(lane.to)], goal), lane.to);
            }
        }
    }
    if (cameFrom[size_t(to)] < 0) return {};
    std::vector<int> path;
    // The start keeps -1 as its predecessor, since no lane can improve on its cost of zero, and
    // that ends the walk back.
    for (int v = to; v != -1; v = cameFrom[size_t(v)]) path.push_back(v);
    return {path.rbegin(), path.rend()};
}

float RoadGraph::pathLength(const std::vector<int>& path) const {
    float sum = 0.0f;
    const auto known = [this](int v) { return v >= 0 && size_t(v) < nodes_.size(); };
    for (size_t i = 1; i < path.size(); ++i) {
        // A pair with an unknown index adds nothing. Whether a lane joins the two nodes is not
        // checked.
        if (known(path[i - 1]) && known(path[i])) sum += glm::distance(nodes_[size_t(path[i - 1])], nodes_[size_t(path[i])]);
    }
    return sum;
}

}  // namespace engine

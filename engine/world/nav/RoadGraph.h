#pragma once

#include <cstddef>
#include <vector>

#include <glm/vec3.hpp>

namespace engine {

// The town's roads for route finding: intersections as nodes, directed lanes as
// edges whose cost is their length. Shortest paths are A* with the straight-line
// distance as the estimate, which never overestimates a path of straight lanes.
class RoadGraph {
public:
    struct Lane {
        int from = 0;
        int to = 0;
        float width = 0.0f;
        float length = 0.0f;
    };

    // The index of the new intersection, or -1 for a position that is not finite.
    int addNode(const glm::vec3& position);
    // A one-way lane. False (nothing added) for unknown nodes, a lane from a node to
    // itself, or a width that is negative or not finite.
    bool addLane(int from, int to, float width);
    // A road: a lane each way when bidirectional, otherwise from `a` to `b` only.
    bool addRoad(int a, int b, float width, bool bidirectional = true);
    void clear();

    size_t nodeCount() const { return nodes_.size(); }
    bool empty() const { return nodes_.empty(); }
    const glm::vec3& node(int index) const { return nodes_[size_t(index)]; }
    const std::vector<Lane>& lanes() const { return lanes_; }

    // The intersection nearest a point on the ground plane (height is ignored, so a
    // helicopter over the town finds the crossing below it); -1 when empty.
    int nearestNode(const glm::vec3& point) const;
    // Intersections from `from` to `to`, both included; {from} when they are the
    // same; empty when either is unknown or `to` cannot be reached.
    std::vector<int> shortestPath(int from, int to) const;
    float pathLength(const std::vector<int>& path) const;

private:
    std::vector<glm::vec3> nodes_;
    std::vector<Lane> lanes_;
    std::vector<std::vector<int>> outgoing_;  // lane indices per node
};

}  // namespace engine

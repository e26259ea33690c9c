#pragma once

#include <cstddef>
#include <vector>

#include <glm/vec3.hpp>

namespace engine {

class Random;
class RoadGraph;

// The driving lines of a road graph: every directed lane of the graph as a straight
// line shifted to the right of its direction by `rightShare` of its width, so the two
// lanes of a two-way road run side by side (the traffic keeps to the right).
class TrafficLanes {
public:
    struct Lane {
        int from = 0, to = 0;  // intersections of the graph
        glm::vec3 start{0.0f}, end{0.0f};
        glm::vec3 direction{0.0f, 0.0f, 1.0f};
        float length = 0.0f;
    };

    TrafficLanes() = default;
    explicit TrafficLanes(const RoadGraph& graph, float rightShare = 0.25f);

    const std::vector<Lane>& lanes() const { return lanes_; }
    bool empty() const { return lanes_.empty(); }
    const Lane& lane(size_t index) const { return lanes_[index]; }
    glm::vec3 pointOn(size_t lane, float distance) const;

    // A lane leaving the end of `lane`, at random; turning back the way it came only at
    // a dead end. -1 when nothing leaves it.
    int next(size_t lane, Random& random) const;
    // The lane whose line passes nearest `point` (heights ignored), and how far along it
    // that nearest place is; -1 when there are no lanes.
    int nearest(const glm::vec3& point, float* along = nullptr) const;

private:
    std::vector<Lane> lanes_;
    std::vector<std::vector<int>> leaving_;  // lanes per intersection
};

}  // namespace engine

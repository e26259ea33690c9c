#pragma once

#include <utility>
#include <vector>

#include <glm/vec3.hpp>

namespace game {

// Turns the minimap's route (start, the junctions along the roads, destination) into
// the path a driver takes: the route's junctions are where the roads meet, but the
// start and the destination lie off the road, beside some street. A driver leaves the
// start for the nearest point of a street at the first junction and turns off at the
// point of a street nearest the destination, instead of cutting across the blocks
// from the junctions, where the buildings stand.
class RoadApproach {
public:
    using Segment = std::pair<glm::vec3, glm::vec3>;

    // `roads` are the streets as segments between junctions. The result leaves out the
    // route's start (where the driver is) and ends at its destination.
    static std::vector<glm::vec3> shape(const std::vector<glm::vec3>& route, const std::vector<Segment>& roads);

    // The point of the segment nearest `p` on the ground, and how far along it lies (0..1).
    static glm::vec3 nearestOnSegment(const Segment& s, const glm::vec3& p, float* along = nullptr);
};

}  // namespace game

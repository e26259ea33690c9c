#include <gtest/gtest.h>

#include "game/autoplay/RoadApproach.h"

using game::RoadApproach;

namespace {

// Two streets meeting at a corner: west-east along z = 0, then south-north along x = 50.
const std::vector<RoadApproach::Segment> kRoads = {
    {{0, 0, 0}, {50, 0, 0}},
    {{50, 0, 0}, {50, 0, 50}},
    {{0, 0, 0}, {0, 0, 50}},
};

void expectPath(const std::vector<glm::vec3>& got, const std::vector<glm::vec3>& want) {
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(got[i].x, want[i].x, 1e-3f);
        EXPECT_NEAR(got[i].z, want[i].z, 1e-3f);
    }
}

}  // namespace

TEST(RoadApproach, TurnsOffTheStreetBesideTheDestinationInsteadOfCuttingFromTheJunction) {
    // The route's last junction (50, 0) lies past the destination, which stands beside the
    // street it arrives by: the driver turns off at (30, 0), never reaching the corner.
    const std::vector<glm::vec3> route = {{-5, 0, -3}, {0, 0, 0}, {50, 0, 0}, {30, 0, 8}};
    expectPath(RoadApproach::shape(route, kRoads), {{0, 0, 0}, {30, 0, 0}, {30, 0, 8}});
}

TEST(RoadApproach, SetsOutOnTheStreetNearestTheStartWhenItLeadsOn) {
    // Start beside the west-east street, route via (0, 0) then (50, 0) and up: no detour
    // back to (0, 0).
    const std::vector<glm::vec3> route = {{20, 0, -6}, {0, 0, 0}, {50, 0, 0}, {50, 0, 50}, {56, 0, 40}};
    expectPath(RoadApproach::shape(route, kRoads), {{20, 0, 0}, {50, 0, 0}, {50, 0, 40}, {56, 0, 40}});
}

TEST(RoadApproach, ShortRoutesAndRoutesWithoutStreets) {
    expectPath(RoadApproach::shape({{0, 0, 0}, {5, 0, 5}}, kRoads), {{5, 0, 5}});
    EXPECT_TRUE(RoadApproach::shape({}, kRoads).empty());
    // No street data: the junctions are driven as the route gives them.
    expectPath(RoadApproach::shape({{1, 0, 1}, {0, 0, 0}, {50, 0, 0}, {60, 0, 5}}, {}),
               {{0, 0, 0}, {50, 0, 0}, {60, 0, 5}});
}

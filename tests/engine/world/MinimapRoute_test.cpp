/*
 * Checks the route a minimap draws over a road network: which points it holds, when it is computed
 * again and when listeners are told. The fixture builds the network, a start and a destination but
 * asks for no route, so each test can first move the ends or change the roads. Calls on the route
 * take effect at once, while moved or destroyed objects are noticed when a frame runs. The redraw
 * counter shows whether a computation really happened, which the points alone could not.
 */
#include "engine/world/minimap/MinimapRoute.h"

#include <gtest/gtest.h>

#include <vector>

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/world/nav/RoadNetwork.h"
#include "engine/world/WorldTestSupport.h"

using engine::GameObject;
using engine::MinimapRoute;

namespace {

// A 3 x 3 grid of intersections 50 m apart, (0,0) to (100,100), roads both ways; the
// car starts by (0,0) and the garage stands by (100,0), one straight road away.
struct RouteTest : worldtest::WorldTest {
    engine::RoadNetwork* roads = nullptr;
    GameObject* car = nullptr;
    GameObject* garage = nullptr;
    MinimapRoute* route = nullptr;
    // Counts the routesRedrawn events; clearing a route raises one as well as computing it.
    int redrawn = 0;

    void onRedrawn() { ++redrawn; }

    void SetUp() override {
        roads = GameObject::create("Roads")->addComponent<engine::RoadNetwork>();
        for (int j = 0; j < 3; ++j) {
            // Nodes are stored row by row, so the one at (50 * i, 50 * j) has index j * 3 + i. The
            // edges below and the expected points rely on this.
            for (int i = 0; i < 3; ++i) roads->nodes.push_back({i * 50.0f, 0, j * 50.0f});
        }
        for (int j = 0; j < 3; ++j) {
            for (int i = 0; i < 3; ++i) {
                // Each node is linked to its next neighbour in x and in z, and the two limits keep
                // the links inside the grid. Node 4 in the middle, for example, links on to 5 and
                // 7.
                if (i < 2) roads->edges.push_back({j * 3 + i, j * 3 + i + 1, 7, true});
                if (j < 2) roads->edges.push_back({j * 3 + i, (j + 1) * 3 + i, 7, true});
            }
        }
        // Nodes and edges are filled in directly, so the network has to be rebuilt before a route
        // can use them.
        roads->rebuild();
        car = GameObject::create("Car");
        car->transform().setPosition({-3, 0, 2});
        garage = GameObject::create("Garage");
        garage->transform().setPosition({104, 0, 3});
        route = GameObject::create("Route")->addComponent<MinimapRoute>();
        route->setStart(car);
        route->setDestination(garage);
        route->routesRedrawn.subscribe(this, &RouteTest::onRedrawn);
        frames(1);
    }
};

TEST_F(RouteTest, RunsFromTheStartOverTheNearestIntersectionsToTheDestination) {
    EXPECT_FALSE(route->isShowing());
    EXPECT_TRUE(route->points().empty()) << "nothing is computed before it is asked for";
    route->startComputingAndShowing();
    EXPECT_TRUE(route->isShowing());
    const std::vector<glm::vec3>& p = route->points();
    ASSERT_EQ(p.size(), 5u);  // start, three intersections, destination
    EXPECT_EQ(p.front(), car->transform().position());
    // The car at (-3, 2) is nearest to (0,0) and the garage at (104, 3) to (100,0). The straight
    // way is 100 m and a detour through the next row 200 m, so the result is unambiguous.
    EXPECT_EQ(p[1], glm::vec3(0, 0, 0));
    EXPECT_EQ(p[2], glm::vec3(50, 0, 0));
    EXPECT_EQ(p[3], glm::vec3(100, 0, 0));
    EXPECT_EQ(p.back(), garage->transform().position());
    EXPECT_EQ(redrawn, 1);
}

TEST_F(RouteTest, IsComputedAgainOnlyWhenTheStartLeavesItOrTheEndsChange) {
    route->startComputingAndShowing();
    ASSERT_EQ(redrawn, 1);
    // Rows build on each other: positions and the redraw count carry over. The car leaves the
    // first route by 20 m, and the route then starts at (60, 0, 20). The last row puts the car 80
    // m above that same point, which must not count as leaving it.
    const struct {
        const char* what;
        GameObject* moved;
        glm::vec3 to;
        int redrawnAfter;
    } steps[] = {
        {"driving along the route, far from where it started", car, {50, 0, 1}, 1},
        {"3 m beside the route", car, {60, 0, 3}, 1},
        {"20 m off the route", car, {60, 0, 20}, 2},
        {"the destination shifts 2 m", garage, {104, 0, 5}, 2},
        {"the destination moves 35 m", garage, {100, 0, 40}, 3},
        {"a helicopter high above its route", car, {60, 80, 20}, 3},
    };
    for (const auto& s : steps) {
        s.moved->transform().setPosition(s.to);
        frames(1);
        EXPECT_EQ(redrawn, s.redrawnAfter) << s.what;
    }
    EXPECT_EQ(route->points().back(), glm::vec3(100, 0, 40));

    GameObject* bike = GameObject::create("Bike");
    bike->transform().setPosition({100, 0, 0});
    route->setStart(bike);
    // No frame has run since setStart(), so the new route comes from the call itself.
    EXPECT_EQ(redrawn, 4) << "a new start is routed at once";
    EXPECT_EQ(route->points().front(), glm::vec3(100, 0, 0));
}

TEST_F(RouteTest, StopAndHideClearsThePointsAndStopsRecomputing) {
    route->startComputingAndShowing();
    route->stopAndHide();
    EXPECT_FALSE(route->isShowing());
    EXPECT_TRUE(route->points().empty());
    EXPECT_EQ(redrawn, 2) << "listeners hear that the route is gone";
    // The old route lay along z = 0, so a route still being shown would be computed again for a
    // car 60 m away from it.
    car->transform().setPosition({60, 0, 60});
    frames(3);
    EXPECT_EQ(redrawn, 2);
    route->stopAndHide();
    EXPECT_EQ(redrawn, 2) << "hiding a hidden route changes nothing";
}

TEST_F(RouteTest, EndsNearestTheSameIntersectionAreJoinedDirectly) {
    // Both ends are nearest to the middle intersection at (50, 50). The route leaves that point
    // out, so it holds just the two ends.
    car->transform().setPosition({45, 0, 45});
    garage->transform().setPosition({55, 0, 52});
    route->startComputingAndShowing();
    EXPECT_EQ(route->points(), (std::vector<glm::vec3>{{45, 0, 45}, {55, 0, 52}}));
}

TEST_F(RouteTest, UnreachableOrUnroutableDestinationsGiveAnEmptyRouteThatStaysShown) {
    // The intersections stay but nothing joins them, so both ends still find a nearest one and the
    // search between them fails.
    roads->edges.clear();
    roads->rebuild();
    route->startComputingAndShowing();
    EXPECT_TRUE(route->isShowing());
    EXPECT_TRUE(route->points().empty());
    // Listeners are told even when the result is empty, so a map can take away what it drew
    // before.
    EXPECT_EQ(redrawn, 1);

    route->setDestination(nullptr);
    EXPECT_TRUE(route->points().empty());
    engine::destroy(roads->gameObject());
    // The frame lets the destruction take effect, so that setting the destination again computes
    // with no network present.
    frames(1);
    route->setDestination(garage);
    EXPECT_TRUE(route->points().empty()) << "no road network at all";
}

TEST_F(RouteTest, ADestroyedStartEmptiesTheRouteOnce) {
    route->startComputingAndShowing();
    ASSERT_FALSE(route->points().empty());
    engine::destroy(car);
    frames(2);
    EXPECT_TRUE(route->points().empty());
    // One event comes from showing the route and one from losing its start. The frames that follow
    // must not report the same empty route again.
    EXPECT_EQ(redrawn, 2);
    frames(3);
    EXPECT_EQ(redrawn, 2);
}

}  // namespace

/*
 * Tests the road graph's routing, its refusal of unusable input and its nearest-node lookup, then
 * the component that fills such a graph from listed nodes and edges. Town is a small fixed graph
 * shared by the routing tests, where nodes are named by the index they were added under. In the
 * component test, entries dropped on rebuild shift the indices of those after them, and the roads
 * have to follow.
 */
#include "engine/world/nav/RoadGraph.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/world/nav/RoadNetwork.h"
#include "engine/world/WorldTestSupport.h"

using engine::RoadGraph;

namespace {

// S and T are joined two ways: over X in two long hops, or along a, b, c in four short
// ones whose last lane, c to T, is one-way. U stands alone.
struct Town {
    // The values double as node indices, so their order must match the order in which the
    // constructor adds the positions.
    enum { S, T, X, A, B, C, U };
    RoadGraph g;
    Town() {
        for (glm::vec3 p : {glm::vec3{0, 0, 0}, {100, 0, 0}, {50, 0, 80}, {25, 0, 5}, {50, 0, 5}, {75, 0, 5},
                            {500, 0, 500}})
            g.addNode(p);
        g.addRoad(S, X, 7);
        g.addRoad(X, T, 7);
        g.addRoad(S, A, 7);
        g.addRoad(A, B, 7);
        g.addRoad(B, C, 7);
        g.addRoad(C, T, 7, false);
    }
};

// Via X the way from S to T is two hops of about 94 m, 189 m together; along A, B and C it is
// about 101 m. A search that counted hops instead of metres would pick X.
TEST(RoadGraph, ShortestPathsFollowLengthAndLaneDirection) {
    const Town town;
    const struct {
        const char* what;
        int from, to;
        std::vector<int> expected;
    } cases[] = {
        {"four short hops beat two long ones", Town::S, Town::T, {Town::S, Town::A, Town::B, Town::C, Town::T}},
        {"the one-way lane is not driven against", Town::T, Town::S, {Town::T, Town::X, Town::S}},
        {"start equals destination", Town::B, Town::B, {Town::B}},
        {"no road leads there", Town::S, Town::U, {}},
        {"no road leads away", Town::U, Town::S, {}},
        {"unknown intersection", Town::S, 99, {}},
        {"negative index", -1, Town::S, {}},
    };
    for (const auto& c : cases) EXPECT_EQ(town.g.shortestPath(c.from, c.to), c.expected) << c.what;
}

TEST(RoadGraph, LanesThatJoinNothingUsableAreRefused) {
    Town town;
    // Five two-way roads and one one-way road make 11 lanes; the count is taken beforehand to show
    // that refused lanes leave no trace.
    const size_t lanes = town.g.lanes().size();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const struct {
        const char* what;
        int from, to;
        float width;
    } cases[] = {
        {"unknown end", Town::S, 42, 7}, {"negative start", -1, Town::S, 7}, {"to itself", Town::S, Town::S, 7},
        {"negative width", Town::S, Town::T, -1}, {"width not a number", Town::S, Town::T, nan},
    };
    for (const auto& c : cases) EXPECT_FALSE(town.g.addLane(c.from, c.to, c.width)) << c.what;
    EXPECT_EQ(town.g.lanes().size(), lanes);
    EXPECT_EQ(town.g.addNode({nan, 0, 0}), -1);
    // The refused node must not use up an index, or later nodes would be numbered wrongly.
    EXPECT_EQ(town.g.nodeCount(), 7u);
}

TEST(RoadGraph, NearestIntersectionIgnoresHeight) {
    const Town town;
    // On the ground the point is about 2.2 m from T, though it floats 150 m up.
    EXPECT_EQ(town.g.nearestNode({98, 150, 1}), Town::T);
    EXPECT_EQ(town.g.nearestNode({49, -3, 6}), Town::B);
    // An empty graph has no nearest node and answers -1.
    EXPECT_EQ(RoadGraph{}.nearestNode({0, 0, 0}), -1);
}

struct RoadNetworkTest : worldtest::WorldTest {};

TEST_F(RoadNetworkTest, BuildsTheGraphInWorldSpaceAndLeavesOutBrokenEntries) {
    engine::GameObject* o = engine::GameObject::create("Roads");
    o->transform().setPosition({1000, 0, 0});
    auto* net = o->addComponent<engine::RoadNetwork>();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    net->nodes = {{0, 0, 0}, {nan, 0, 0}, {10, 0, 0}, {20, 0, 0}};
    // With the NaN entry gone, listed nodes 0, 2 and 3 become graph nodes 0, 1 and 2. The first
    // edge gives two lanes and the second one; the third names an unknown node and the fourth the
    // dropped one, so both vanish and three lanes remain.
    net->edges = {{0, 2, 7, true}, {2, 3, 7, false}, {3, 9, 7, true}, {0, 1, 7, true}};
    net->rebuild();
    const RoadGraph& g = net->graph();
    ASSERT_EQ(g.nodeCount(), 3u) << "the intersection that is not a position is dropped";
    EXPECT_EQ(g.node(0), glm::vec3(1000, 0, 0));
    EXPECT_EQ(g.node(2), glm::vec3(1020, 0, 0)) << "later roads still name the listed intersections";
    EXPECT_EQ(g.lanes().size(), 3u);
    EXPECT_EQ(g.shortestPath(0, 2), (std::vector<int>{0, 1, 2}));
    // The road between the last two nodes is one-way, so there is no route back.
    EXPECT_TRUE(g.shortestPath(2, 0).empty());
}

}  // namespace

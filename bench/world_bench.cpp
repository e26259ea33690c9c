// Route finding on a town's road graph and nearest-floor queries on a town's
// navigation mesh.
#include <benchmark/benchmark.h>

#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/world/minimap/MinimapRoute.h"
#include "engine/world/nav/NavGeometry.h"
#include "engine/world/nav/NavMesh.h"
#include "engine/world/nav/RoadGraph.h"
#include "engine/world/nav/RoadNetwork.h"

namespace {

// A 20 x 10 grid of intersections 60 m apart: every other east-west street is
// one-way, and one road in seven is missing, so searches meet detours and dead ends.
constexpr int kGridX = 20;
constexpr int kGridZ = 10;
constexpr float kBlock = 60.0f;

// Node i sits at column x and row z with i = z * kGridX + x, so x = 3, z = 2 is node 43; the edges
// name their ends by this number. A road is added to the east and to the next row for each node,
// which covers each pair of neighbours once.
void fillGrid(std::vector<glm::vec3>& nodes, std::vector<engine::RoadEdge>& edges) {
    for (int z = 0; z < kGridZ; ++z) {
        for (int x = 0; x < kGridX; ++x) nodes.push_back({x * kBlock, 0, z * kBlock});
    }
    int n = 0;
    for (int z = 0; z < kGridZ; ++z) {
        for (int x = 0; x < kGridX; ++x) {
            const int i = z * kGridX + x;
            // n counts possible roads, not nodes: the bounds test comes first, so the grid's rim
            // does not advance it. Of 370 possible roads 52 are left out, the first being the
            // seventh, from node 3 to node 4. Odd rows run one way, towards higher x.
            if (x + 1 < kGridX && ++n % 7 != 0) edges.push_back({i, i + 1, 7.0f, z % 2 == 0});
            if (z + 1 < kGridZ && ++n % 7 != 0) edges.push_back({i, i + kGridX, 7.0f, true});
        }
    }
}

engine::RoadGraph makeGraph() {
    std::vector<glm::vec3> nodes;
    std::vector<engine::RoadEdge> edges;
    fillGrid(nodes, edges);
    engine::RoadGraph g;
    // The nodes go in first and in the order of fillGrid, since the edges refer to them by their
    // position in that list.
    for (const glm::vec3& p : nodes) g.addNode(p);
    for (const engine::RoadEdge& e : edges) g.addRoad(e.from, e.to, e.width, e.bidirectional);
    return g;
}

std::vector<glm::vec3> randomPoints(size_t n, float maxX, float maxZ, uint32_t seed) {
    std::mt19937 rng(seed);
    std::uniform_real_distribution<float> x(0.0f, maxX), z(0.0f, maxZ);
    std::vector<glm::vec3> out(n);
    // The braces fix the order of the draws, x before z. With a fixed seed this gives the same
    // points on each run with the same standard library.
    for (glm::vec3& p : out) p = {x(rng), 0.0f, z(rng)};
    return out;
}

// Nearest intersections and A* between two random places in the town.
void BM_RoadGraphRoute(benchmark::State& state) {
    const engine::RoadGraph g = makeGraph();
    const std::vector<glm::vec3> points = randomPoints(2048, (kGridX - 1) * kBlock, (kGridZ - 1) * kBlock, 7);
    size_t i = 0;
    for (auto _ : state) {
        const glm::vec3& a = points[i % points.size()];
        const glm::vec3& b = points[(i + 1) % points.size()];
        // Steps by two so that each search has a fresh pair. The point count is even, so wrapping
        // round keeps the same 1024 pairs.
        i += 2;
        // Both nearest-node lookups are inside the timed loop, so the figure covers them together
        // with the search.
        benchmark::DoNotOptimize(g.shortestPath(g.nearestNode(a), g.nearestNode(b)));
    }
}
BENCHMARK(BM_RoadGraphRoute)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

// The whole minimap route: the start object moved far off the route, then the route
// and its point list computed again, as the game sees it.
void BM_MinimapRouteRecompute(benchmark::State& state) {
    engine::Clock clock = engine::Clock::simulated({});
    engine::Runtime rt(clock, 1);
    auto* roads = engine::GameObject::create("Roads")->addComponent<engine::RoadNetwork>();
    fillGrid(roads->nodes, roads->edges);
    // The network's arrays are filled directly, so the rebuild has to follow them and come before
    // the first route is asked for.
    roads->rebuild();
    engine::GameObject* start = engine::GameObject::create("Truck");
    engine::GameObject* goal = engine::GameObject::create("Garage");
    auto* route = engine::GameObject::create("Route")->addComponent<engine::MinimapRoute>();
    route->setStart(start);
    route->setDestination(goal);
    route->startComputingAndShowing();
    const std::vector<glm::vec3> points = randomPoints(2048, (kGridX - 1) * kBlock, (kGridZ - 1) * kBlock, 11);
    size_t i = 0;
    size_t found = 0;
    for (auto _ : state) {
        start->transform().setPosition(points[i % points.size()]);
        goal->transform().setPosition(points[(i + 1) % points.size()]);
        i += 2;
        route->recompute();
        // An empty point list counts as no route. The sum is divided by the iterations below, so
        // "reachable" is a share from 0 to 1.
        found += route->points().empty() ? 0 : 1;
    }
    state.counters["reachable"] = benchmark::Counter(double(found) / double(state.iterations()));
}
BENCHMARK(BM_MinimapRouteRecompute)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

// A town of 1.2 km square: 20 x 20 solid blocks 40 m wide on 20 m streets.
constexpr float kTown = 1200.0f;

engine::NavGeometry townGeometry() {
    engine::NavGeometry g;
    g.addBox({kTown / 2, 0, kTown / 2}, {kTown, 0, kTown}, engine::NavMesh::kWalkableArea);
    for (int z = 0; z < 20; ++z) {
        // Block centres are 60 m apart starting at 30, so the first block covers 10 to 50 and the
        // next 70 to 110, leaving the street from 50 to 70. The outer rim keeps a strip of 10 m.
        for (int x = 0; x < 20; ++x)
            g.addBox({x * 60.0f + 30.0f, 6.0f, z * 60.0f + 30.0f}, {40, 12, 40}, engine::NavMesh::kNothingArea);
    }
    return g;
}

const engine::NavMesh& townMesh() {
    static engine::NavMesh mesh;
    static bool built = false;
    // The mesh is built on the first call and shared by the later ones, whatever their radius. The
    // flag is set after a successful build, so a call that throws leaves the next one to try
    // again.
    if (!built) {
        std::string error;
        if (!mesh.build(townGeometry(), {}, &error)) throw std::runtime_error("town mesh: " + error);
        built = true;
    }
    return mesh;
}

void BM_BuildTownMesh(benchmark::State& state) {
    // The geometry is made outside the loop, so its cost is not part of the build time.
    const engine::NavGeometry g = townGeometry();
    for (auto _ : state) {
        engine::NavMesh mesh;
        if (!mesh.build(g)) state.SkipWithError("build failed");
        state.counters["tiles"] = double(mesh.tileCount());
        state.counters["polygons"] = double(mesh.polygonCount());
    }
}
BENCHMARK(BM_BuildTownMesh)->Unit(benchmark::kMillisecond)->Iterations(1);

// samplePosition from random points at pedestrian height within a radius.
void BM_SamplePosition(benchmark::State& state) {
    const engine::NavMesh& mesh = townMesh();
    const float radius = float(state.range(0));
    std::vector<glm::vec3> points = randomPoints(4096, kTown, kTown, 3);
    std::mt19937 rng(5);
    std::uniform_real_distribution<float> height(-2.0f, 2.0f);
    // Points fall anywhere in the town, and about 44 percent of them lie within a block's
    // footprint (40 x 40 out of 60 x 60), where the radius decides whether a floor is in reach.
    for (glm::vec3& p : points) p.y = height(rng);
    size_t i = 0;
    size_t hits = 0;
    for (auto _ : state) {
        const auto hit = mesh.samplePosition(points[i++ % points.size()], radius, engine::NavMesh::kAllAreas);
        hits += hit ? 1 : 0;
        benchmark::DoNotOptimize(hit);
    }
    state.SetItemsProcessed(int64_t(state.iterations()));
    state.counters["hit_rate"] = benchmark::Counter(double(hits) / double(state.iterations()));
}
BENCHMARK(BM_SamplePosition)->Arg(2)->Arg(25)->Arg(200)->Unit(benchmark::kMicrosecond);

}  // namespace

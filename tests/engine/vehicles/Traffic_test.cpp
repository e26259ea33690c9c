#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "VehicleFixture.h"
#include "engine/core/Random.h"
#include "engine/world/nav/RoadGraph.h"
#include "engine/world/nav/RoadNetwork.h"
#include "engine/world/traffic/TrafficCar.h"
#include "engine/world/traffic/TrafficLanes.h"
#include "engine/world/traffic/TrafficSpawner.h"

using namespace engine;

namespace {

// An L of two-way roads: (0,0,0) north to (0,0,300), then east to (300,0,300).
std::shared_ptr<const TrafficLanes> lShape() {
    RoadGraph g;
    const int a = g.addNode({0, 0, 0}), b = g.addNode({0, 0, 300}), c = g.addNode({300, 0, 300});
    g.addRoad(a, b, 8.0f);
    g.addRoad(b, c, 8.0f);
    return std::make_shared<const TrafficLanes>(g);
}

int laneFrom(const TrafficLanes& lanes, int from, int to) {
    for (size_t i = 0; i < lanes.lanes().size(); ++i) {
        if (lanes.lane(i).from == from && lanes.lane(i).to == to) return int(i);
    }
    return -1;
}

// What the town's traffic stops for.
std::vector<std::string> townObstacles() {
    return {"Default", "TrafficVehicle", "PlayerVehicle", "Human", "Player", "BigBuildings"};
}

// A spawner set up as the town's: its cars on the traffic layer, room kept from other
// cars and people.
void asInTown(TrafficSpawner& spawner) {
    spawner.carLayer = "TrafficVehicle";
    spawner.blockingLayers = {"TrafficVehicle", "PlayerVehicle", "Human", "Player"};
    spawner.obstacleLayers = townObstacles();
    spawner.plainCarModel = "Car";
}

// A traffic car standing at the start of a lane, facing along it.
TrafficCar* carOn(const std::shared_ptr<const TrafficLanes>& lanes, int lane, float along = 0.0f,
                  const std::string& name = "Car") {
    auto* o = GameObject::create(name);
    o->setLayer(Layers::nameToLayer("TrafficVehicle"));
    const TrafficLanes::Lane& l = lanes->lane(size_t(lane));
    o->transform().setPosition(lanes->pointOn(size_t(lane), along));
    o->transform().setRotation(glm::quatLookAt(-l.direction, glm::vec3(0, 1, 0)));
    auto* car = o->addComponent<TrafficCar>();
    car->obstacleLayers = townObstacles();
    car->follow(lanes, lane);
    return car;
}

// How far a point is to the side of a lane's line.
float offLane(const TrafficLanes& lanes, int lane, const glm::vec3& p) {
    const TrafficLanes::Lane& l = lanes.lane(size_t(lane));
    const glm::vec3 rel = p - l.start;
    return glm::length(rel - l.direction * glm::dot(rel, l.direction));
}

}  // namespace

TEST(TrafficLanesTest, TwoWayRoadsGetALaneEachSideAndCarsTurnBackOnlyAtDeadEnds) {
    auto lanes = lShape();
    ASSERT_EQ(lanes->lanes().size(), 4u);
    const int north = laneFrom(*lanes, 0, 1), south = laneFrom(*lanes, 1, 0);
    const int east = laneFrom(*lanes, 1, 2), west = laneFrom(*lanes, 2, 1);
    // Keep right: northbound runs east of the centre line (+X), southbound west of it.
    EXPECT_NEAR(lanes->lane(size_t(north)).start.x, 2.0f, 1e-4f);
    EXPECT_NEAR(lanes->lane(size_t(south)).start.x, -2.0f, 1e-4f);
    EXPECT_NEAR(lanes->lane(size_t(east)).start.z, 298.0f, 1e-4f);
    Random random(7);
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(lanes->next(size_t(north), random), east) << "never back the way it came";
        EXPECT_EQ(lanes->next(size_t(east), random), west) << "a dead end turns it round";
    }
    float along = 0.0f;
    EXPECT_EQ(lanes->nearest({3, 0, 100}, &along), north);
    EXPECT_NEAR(along, 100.0f, 1e-3f);
}

TEST_F(VehicleTest, TrafficCarFollowsItsLaneRoundTheCornerAtCruisingSpeed) {
    road(1000.0f, 1000.0f);
    auto lanes = lShape();
    const int north = laneFrom(*lanes, 0, 1), east = laneFrom(*lanes, 1, 2);
    TrafficCar* car = carOn(lanes, north, 10.0f);
    float worst = 0.0f;
    for (int i = 0; i < 20 * 50; ++i) {  // 20 s up the first road
        steps(1);
        if (car->currentLane() == north) worst = std::max(worst, offLane(*lanes, north, car->transform().position()));
    }
    EXPECT_LT(worst, 0.3f);
    EXPECT_NEAR(car->speed(), car->cruiseSpeed, 2.0f);
    seconds(15.0f);
    EXPECT_EQ(car->currentLane(), east);
    EXPECT_LT(offLane(*lanes, east, car->transform().position()), 0.5f);
    EXPECT_GT(car->transform().forward().x, 0.99f);
    EXPECT_GT(car->transform().up().y, 0.999f) << "stays upright";
}

// It slows for what is ahead and stops short of it; a second car keeps its distance
// behind the first; both drive on once the way is clear.
TEST_F(VehicleTest, TrafficCarsStopBehindAnObstacleAndKeepTheirDistance) {
    road(1000.0f, 1000.0f);
    auto lanes = lShape();
    const int north = laneFrom(*lanes, 0, 1);
    GameObject* wall = block("Wall", {2, 1, 120}, {3, 2, 1});
    TrafficCar* first = carOn(lanes, north, 40.0f, "First");
    TrafficCar* second = carOn(lanes, north, 10.0f, "Second");
    seconds(20.0f);
    EXPECT_NEAR(first->speed(), 0.0f, 0.3f);
    EXPECT_NEAR(second->speed(), 0.0f, 0.3f);
    const float nose = first->transform().position().z + first->frontOffset;
    EXPECT_NEAR(119.5f - nose, first->safeDistance, 1.0f) << "stops a safe distance short";
    const float gap = first->transform().position().z - second->transform().position().z - 2.0f * first->frontOffset;
    EXPECT_NEAR(gap, second->safeDistance, 1.0f);
    destroy(wall);
    seconds(8.0f);
    EXPECT_GT(first->speed(), 20.0f);
    EXPECT_GT(second->speed(), 20.0f);
}

TEST_F(VehicleTest, PushedTrafficCarIsShovedThenFindsItsLaneAgain) {
    road(1000.0f, 1000.0f);
    auto lanes = lShape();
    const int north = laneFrom(*lanes, 0, 1);
    TrafficCar* car = carOn(lanes, north, 10.0f);
    seconds(6.0f);
    car->body()->addForce({6000.0f, 3000.0f, 0.0f}, ForceMode::Impulse);  // 5 m/s sideways, a little up
    seconds(0.5f);
    EXPECT_GT(offLane(*lanes, north, car->transform().position()), 0.5f);
    seconds(8.0f);
    EXPECT_LT(offLane(*lanes, north, car->transform().position()), 0.3f);
    EXPECT_NEAR(car->speed(), car->cruiseSpeed, 2.0f);
}

// Disabling the controller or wrecking the car stops it driving; the wreck shows in
// place of the intact body; showing the car intact and enabled again drives on.
TEST_F(VehicleTest, WreckedOrDisabledTrafficCarStopsAndTheBodiesSwap) {
    road(1000.0f, 1000.0f);
    auto lanes = lShape();
    const int north = laneFrom(*lanes, 0, 1);
    TrafficCar* car = carOn(lanes, north, 10.0f);
    GameObject* intact = GameObject::create("Body", car->gameObject());
    GameObject* wreck = GameObject::create("Wreck", car->gameObject());
    wreck->setActive(false);
    car->intactBody = intact;
    car->wreckedBody = wreck;
    seconds(5.0f);
    ASSERT_GT(car->speed(), 20.0f);

    car->showWrecked();
    EXPECT_FALSE(intact->activeSelf());
    EXPECT_TRUE(wreck->activeSelf());
    EXPECT_TRUE(car->isWrecked());
    seconds(5.0f);
    EXPECT_NEAR(car->speed(), 0.0f, 0.5f) << "a wreck slides to rest";

    car->showIntact();
    EXPECT_TRUE(intact->activeSelf());
    EXPECT_FALSE(wreck->activeSelf());
    seconds(5.0f);
    EXPECT_GT(car->speed(), 20.0f);

    car->setEnabled(false);
    seconds(5.0f);
    EXPECT_NEAR(car->speed(), 0.0f, 0.5f);
    car->setEnabled(true);
    seconds(5.0f);
    EXPECT_GT(car->speed(), 20.0f);
}

namespace {

// A town grid of two-way roads, 100 m blocks, `n` × `n` intersections from the origin.
RoadNetwork* grid(int n) {
    auto* o = GameObject::create("Roads");
    auto* net = o->addComponent<RoadNetwork>();
    for (int z = 0; z < n; ++z) {
        for (int x = 0; x < n; ++x) net->nodes.push_back({x * 100.0f, 0.0f, z * 100.0f});
    }
    for (int z = 0; z < n; ++z) {
        for (int x = 0; x < n; ++x) {
            const int i = z * n + x;
            if (x + 1 < n) net->edges.push_back({i, i + 1, 8.0f, true});
            if (z + 1 < n) net->edges.push_back({i, i + n, 8.0f, true});
        }
    }
    net->rebuild();
    return net;
}

float flatDistance(const glm::vec3& a, const glm::vec3& b) { return glm::length(glm::vec2(a.x - b.x, a.z - b.z)); }

}  // namespace

TEST_F(VehicleTest, SpawnerKeepsCarsInTheRingRoundTheMainCameraAndFollowsASwitch) {
    road(2000.0f, 2000.0f);
    RoadNetwork* net = grid(11);  // 1 km square
    GameObject* camA = GameObject::create("CamA");
    camA->transform().setPosition({200, 5, 200});
    GameObject* camB = GameObject::create("CamB");
    camB->transform().setPosition({800, 5, 800});
    auto* spawner = GameObject::create("Traffic")->addComponent<TrafficSpawner>();
    spawner->roadNetwork = net;
    asInTown(*spawner);
    spawner->mainCamera = camA;
    spawner->maxCars = 12;
    seconds(3.0f);
    EXPECT_EQ(spawner->activeCount(), 12);
    for (const auto& car : spawner->cars()) {
        const GameObject* o = car->gameObject();
        EXPECT_EQ(o->layer(), Layers::nameToLayer("TrafficVehicle"));
        EXPECT_LE(flatDistance(o->transform().position(), camA->transform().position()), spawner->despawnRadius);
    }
    const auto first = spawner->cars().front();
    EXPECT_EQ(first->gameObject()->childCount(), 3u);
    EXPECT_TRUE(first->intactBody->activeSelf());
    EXPECT_FALSE(first->wreckedBody->activeSelf());

    spawner->setMainCamera(camB);
    steps(1);
    // Everything near the old camera is gone at once; new cars come round the new one.
    for (const auto& car : spawner->cars()) {
        if (car->gameObject()->activeSelf()) {
            EXPECT_LE(flatDistance(car->transform().position(), camB->transform().position()), spawner->despawnRadius);
        }
    }
    seconds(3.0f);
    EXPECT_EQ(spawner->activeCount(), 12);
    EXPECT_EQ(spawner->cars().size(), 12u) << "hidden cars are reused, not made anew";
    for (const auto& car : spawner->cars()) {
        const float d = flatDistance(car->transform().position(), camB->transform().position());
        EXPECT_LE(d, spawner->despawnRadius);
    }
}

TEST_F(VehicleTest, SpawnerPutsCarsOnTheRoadOnlyWithinTheRingAndWithRoomAroundThem) {
    road(2000.0f, 2000.0f);
    RoadNetwork* net = grid(11);
    GameObject* cam = GameObject::create("Cam");
    cam->transform().setPosition({500, 5, 500});
    auto* spawner = GameObject::create("Traffic")->addComponent<TrafficSpawner>();
    spawner->roadNetwork = net;
    asInTown(*spawner);
    spawner->mainCamera = cam;
    spawner->maxCars = 20;
    spawner->spawnsPerFrame = 1;
    // Watch every car in the frame it appears.
    std::vector<uint64_t> seen;
    for (int frame = 0; frame < 300; ++frame) {
        steps(1);
        for (const auto& car : spawner->cars()) {
            if (!car->gameObject()->activeSelf()) continue;
            if (std::find(seen.begin(), seen.end(), car->id()) != seen.end()) continue;
            seen.push_back(car->id());
            const glm::vec3 p = car->transform().position();
            const float d = flatDistance(p, cam->transform().position());
            EXPECT_GE(d, spawner->minSpawnDistance);
            EXPECT_LE(d, spawner->spawnRadius);
            for (const auto& other : spawner->cars()) {
                if (other.get() == car.get() || !other->gameObject()->activeSelf()) continue;
                EXPECT_GT(flatDistance(other->transform().position(), p), spawner->clearance - 1.0f);
            }
        }
    }
    EXPECT_EQ(seen.size(), 20u);
}

// Two cars reaching a crossing together from different roads: the one that sees the
// other slows for it, and both are through in the end rather than frozen there.
TEST_F(VehicleTest, TrafficCarsMeetingAtACrossingBothGetThrough) {
    road(1000.0f, 1000.0f);
    RoadGraph g;
    const int centre = g.addNode({0, 0, 0});
    const int south = g.addNode({0, 0, -100}), north = g.addNode({0, 0, 100});
    const int west = g.addNode({-100, 0, 0}), east = g.addNode({100, 0, 0});
    g.addRoad(south, centre, 8.0f, false);
    g.addRoad(centre, north, 8.0f, false);
    g.addRoad(west, centre, 8.0f, false);
    g.addRoad(centre, east, 8.0f, false);
    auto lanes = std::make_shared<const TrafficLanes>(g);
    TrafficCar* a = carOn(lanes, laneFrom(*lanes, south, centre), 60.0f, "A");
    TrafficCar* b = carOn(lanes, laneFrom(*lanes, west, centre), 60.0f, "B");
    // One road each way out of the crossing: A may go on north or turn east, B only east
    // (the graph is one-way), so their paths cross or merge.
    seconds(40.0f);
    const float aOut = std::max(a->transform().position().z, a->transform().position().x);
    const float bOut = b->transform().position().x;
    EXPECT_GT(aOut, 15.0f) << "A is through the crossing";
    EXPECT_GT(bOut, 15.0f) << "B is through the crossing";
}

// The vehicle packages at work in a town-sized scene: a ground slab, a grid of about 200
// box buildings round a central square, the road graph of its streets with 30 traffic
// cars kept round the player by the spawner, 8 walking characters and the driven truck
// circling the square. Reports the time of one physics frame (fixed updates of the
// vehicles and characters, the step and its callbacks; the median as a counter) and
// ray casts per second against the scene, through the physics queries and through the
// wheels' own ground ray.

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <random>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/core/Clock.h"
#include "engine/core/EngineTypes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/vehicles/VehicleController.h"
#include "engine/vehicles/detail/GroundRay.h"
#include "engine/world/character/ThirdPersonCharacter.h"
#include "engine/world/nav/RoadNetwork.h"
#include "engine/world/traffic/TrafficSpawner.h"
#include "game/GameLayers.h"
#include "game/vehicles/VehicleTunings.h"

namespace {

using namespace engine;

constexpr int kBlocks = 15;        // 15 × 15 blocks, the middle one an open square
constexpr float kSpacing = 40.0f;  // block pitch; streets run along the multiples of 40 m
constexpr float kTown = kBlocks * kSpacing;
constexpr int kSquare = kBlocks / 2;

// Walks a character in a slow circle.
struct Stroller : Component {
    float t = 0.0f;
    void fixedUpdate() override {
        t += Time::deltaTime();
        getComponent<ThirdPersonCharacter>()->setMove({std::sin(t * 0.5f), std::cos(t * 0.5f)});
    }
};

// Holds the truck at a steady speed on its circle, as a player would.
struct Cruise : Component {
    float kmh = 25.0f;
    void fixedUpdate() override {
        auto* v = getComponent<VehicleController>();
        v->setThrottle(std::clamp((kmh - v->speed()) / 5.0f, 0.0f, 1.0f));
    }
};

GameObject* block(const char* name, glm::vec3 pos, glm::vec3 size, const char* layer) {
    GameObject* o = GameObject::create(name);
    o->transform().setPosition(pos);
    o->addComponent<BoxCollider>()->setSize(size);
    o->setLayer(Layers::nameToLayer(layer));
    return o;
}

struct Town {
    Clock clock = Clock::simulated({});
    std::unique_ptr<Runtime> rt = std::make_unique<Runtime>(clock, 7);
    VehicleController* truck = nullptr;
    TrafficSpawner* spawner = nullptr;

    Town() {
        registerEngineTypes();
        game::registerGameLayers();
        game::registerVehicleTunings();
        rt->scenes().resetActive("Town");
        block("Ground", {kTown / 2, -0.5f, kTown / 2}, {kTown + 100, 1, kTown + 100}, "Road");
        std::mt19937 rng(3);
        std::uniform_real_distribution<float> height(8.0f, 40.0f);
        for (int i = 0; i < kBlocks; ++i) {
            for (int j = 0; j < kBlocks; ++j) {
                if (i == kSquare && j == kSquare) continue;
                const float h = height(rng);
                block("Building", {i * kSpacing + 20, h / 2, j * kSpacing + 20}, {24, h, 24}, "BigBuildings");
            }
        }
        auto* net = GameObject::create("Roads")->addComponent<RoadNetwork>();
        const int n = kBlocks + 1;
        for (int j = 0; j < n; ++j) {
            for (int i = 0; i < n; ++i) net->nodes.push_back({i * kSpacing, 0.0f, j * kSpacing});
        }
        for (int j = 0; j < n; ++j) {
            for (int i = 0; i < n; ++i) {
                const int k = j * n + i;
                if (i + 1 < n) net->edges.push_back({k, k + 1, 8.0f, true});
                if (j + 1 < n) net->edges.push_back({k, k + n, 8.0f, true});
            }
        }
        net->rebuild();

        // The truck circles the open square.
        GameObject* t = GameObject::create("Truck");
        t->setLayer(Layers::nameToLayer("PlayerVehicle"));
        t->transform().setPosition({kSquare * kSpacing + 20, 1.9f, kSquare * kSpacing + 2});
        t->transform().setEulerAngles({0, 90, 0});
        truck = t->addComponent<VehicleController>();
        truck->usePlayerInput = false;
        truck->passLayers = {"Human", "Player"};
        truck->setPreset("Truck");
        truck->setSteer(-0.55f);
        t->addComponent<Cruise>();

        spawner = GameObject::create("Traffic")->addComponent<TrafficSpawner>();
        spawner->roadNetwork = net;
        spawner->carLayer = "TrafficVehicle";
        spawner->blockingLayers = {"TrafficVehicle", "PlayerVehicle", "Human", "Player"};
        spawner->obstacleLayers = {"Default", "TrafficVehicle", "PlayerVehicle", "Human", "Player", "BigBuildings"};
        spawner->plainCarModel = "Car";
        spawner->mainCamera = t;
        spawner->maxCars = 30;
        spawner->spawnRadius = 200.0f;
        spawner->despawnRadius = 260.0f;
        spawner->minSpawnDistance = 20.0f;

        for (int k = 0; k < 8; ++k) {
            GameObject* walker = GameObject::create("Walker");
            walker->transform().setPosition({kSpacing * (k + 3) + 5.5f, 0.0f, kSpacing * 5 + 10.0f});
            walker->setLayer(Layers::nameToLayer("Human"));
            walker->addComponent<ThirdPersonCharacter>();
            walker->addComponent<Stroller>()->t = static_cast<float>(k);
        }
        for (int i = 0; i < 300; ++i) rt->tick(0.02f);  // spawn the traffic and get going
    }
};

void BM_VehicleTownStep(benchmark::State& state) {
    Town town;
    std::vector<double> us;
    us.reserve(1 << 16);
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        town.rt->tick(0.02f);  // one frame of exactly one physics step
        us.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count());
    }
    std::nth_element(us.begin(), us.begin() + static_cast<long>(us.size() / 2), us.end());
    state.counters["median_us"] = us[us.size() / 2];
    // Shows the scene was busy: the traffic all out and moving, the truck under way.
    double speed = 0.0;
    for (const auto& car : town.spawner->cars()) speed += std::abs(car->speed());
    state.counters["traffic_cars"] = town.spawner->activeCount();
    state.counters["traffic_kmh"] = speed / std::max<double>(1.0, double(town.spawner->cars().size()));
    state.counters["truck_kmh"] = town.truck->speed();
}
BENCHMARK(BM_VehicleTownStep)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

struct Ray {
    glm::vec3 origin, direction;
};

// Half level rays from eye height (item and camera checks), half straight down from
// above (heights and ground points).
std::vector<Ray> townRays() {
    std::mt19937 rng(11);
    std::uniform_real_distribution<float> across(0.0f, kTown), turn(0.0f, 6.2831853f);
    std::vector<Ray> rays(4096);
    for (size_t i = 0; i < rays.size(); ++i) {
        if (i % 2) {
            rays[i] = {{across(rng), 60.0f, across(rng)}, {0, -1, 0}};
        } else {
            const float a = turn(rng);
            rays[i] = {{across(rng), 1.5f, across(rng)}, {std::sin(a), 0, std::cos(a)}};
        }
    }
    return rays;
}

void BM_VehicleTownRaycasts(benchmark::State& state) {
    Town town;
    PhysicsWorld& world = town.rt->service<PhysicsWorld>();
    const std::vector<Ray> rays = townRays();
    size_t i = 0, hits = 0;
    for (auto _ : state) {
        const Ray& r = rays[i++ % rays.size()];
        if (world.raycast(r.origin, r.direction, 100.0f, Physics::kDefaultRaycastLayers, QueryTriggers::Ignore)) ++hits;
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()));
    state.counters["hit_share"] = static_cast<double>(hits) / static_cast<double>(std::max<size_t>(1, i));
}
BENCHMARK(BM_VehicleTownRaycasts);

void BM_VehicleTownGroundRays(benchmark::State& state) {
    Town town;
    PhysicsWorld& world = town.rt->service<PhysicsWorld>();
    const std::vector<Ray> rays = townRays();
    size_t i = 0, hits = 0;
    for (auto _ : state) {
        const Ray& r = rays[i++ % rays.size()];
        if (detail::groundRay(world, r.origin, r.direction, 100.0f, Physics::kDefaultRaycastLayers, nullptr)) ++hits;
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()));
    state.counters["hit_share"] = static_cast<double>(hits) / static_cast<double>(std::max<size_t>(1, i));
}
BENCHMARK(BM_VehicleTownGroundRays);

}  // namespace

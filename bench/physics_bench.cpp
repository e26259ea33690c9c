// Physics cost in a town-sized scene: a ground slab, a grid of about 200 box buildings,
// 30 car-sized bodies driven along the streets by forces, 8 walking characters and one
// heavier truck. Reports the time of one physics frame (fixed updates, the step and its
// callbacks; the median step as a counter) and ray casts per second against the scene.

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <random>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/world/character/ThirdPersonCharacter.h"
#include "game/GameLayers.h"

namespace {

using namespace engine;

constexpr int kBlocks = 15;        // 15 × 14 buildings
constexpr float kSpacing = 40.0f;  // block pitch; streets run between the blocks
constexpr float kTown = kBlocks * kSpacing;

// Drives a car body back and forth along its street at cruising speed.
struct Driver : Component {
    float cruise = 12.0f;
    float direction = 1.0f;
    float from = 0.0f, to = 0.0f;  // along z
    void fixedUpdate() override {
        Rigidbody* rb = getComponent<Rigidbody>();
        const float z = transform().position().z;
        if (z > to) direction = -1.0f;
        if (z < from) direction = 1.0f;
        const float v = rb->velocity().z;
        rb->addForce({0, 0, rb->mass() * 2.0f * (cruise * direction - v)});
    }
};

// Walks a character in a slow circle.
struct Stroller : Component {
    float t = 0.0f;
    void fixedUpdate() override {
        t += Time::deltaTime();
        getComponent<ThirdPersonCharacter>()->setMove({std::sin(t * 0.5f), std::cos(t * 0.5f)});
    }
};

GameObject* block(const char* name, glm::vec3 pos, glm::vec3 size, const char* layer) {
    GameObject* o = GameObject::create(name);
    o->transform().setPosition(pos);
    o->addComponent<BoxCollider>()->setSize(size);
    o->setLayer(Layers::nameToLayer(layer));
    return o;
}

GameObject* vehicle(const char* name, glm::vec3 pos, glm::vec3 size, float mass, float cruise, float direction,
                    const char* layer) {
    GameObject* o = block(name, pos, size, layer);
    o->getComponent<BoxCollider>()->setFriction(0.02f);  // stands in for rolling wheels
    o->addComponent<Rigidbody>()->setMass(mass);
    auto* d = o->addComponent<Driver>();
    d->cruise = cruise;
    d->direction = direction;
    d->from = 20.0f;
    d->to = kTown - 20.0f;
    return o;
}

struct Town {
    Clock clock = Clock::simulated({});
    std::unique_ptr<Runtime> rt = std::make_unique<Runtime>(clock, 7);

    Town() {
        game::registerGameLayers();
        rt->scenes().resetActive("Town");
        block("Ground", {kTown / 2, -0.5f, kTown / 2}, {kTown + 100, 1, kTown + 100}, "Road");
        std::mt19937 rng(3);
        std::uniform_real_distribution<float> height(8.0f, 40.0f);
        for (int i = 0; i < kBlocks; ++i) {
            for (int j = 0; j < kBlocks - 1; ++j) {
                const float h = height(rng);
                block("Building", {i * kSpacing + 20, h / 2, j * kSpacing + 20}, {24, h, 24}, "BigBuildings");
            }
        }
        // Two lanes on each street between building columns (street centres at x = i · 40).
        for (int k = 0; k < 30; ++k) {
            const float x = (k % kBlocks) * kSpacing + (k < kBlocks ? -3.0f : 3.0f) + kSpacing;
            vehicle("Car", {x, 0.8f, 30.0f + k * 15.0f}, {1.8f, 1.4f, 4.2f}, 1200.0f, 12.0f, k % 2 ? 1.0f : -1.0f,
                    "TrafficVehicle");
        }
        vehicle("Truck", {kSpacing * 3 + 9, 1.5f, 100.0f}, {2.5f, 3.0f, 8.0f}, 5000.0f, 20.0f, 1.0f, "PlayerVehicle");
        for (int k = 0; k < 8; ++k) {
            GameObject* walker = GameObject::create("Walker");
            walker->transform().setPosition({kSpacing * (k + 1) + 10.5f, 0.0f, kSpacing * 2 + 10.0f});
            walker->setLayer(Layers::nameToLayer("Human"));
            walker->addComponent<ThirdPersonCharacter>();
            walker->addComponent<Stroller>()->t = static_cast<float>(k);
        }
        for (int i = 0; i < 100; ++i) rt->tick(0.02f);  // settle and get going
    }
};

void BM_TownPhysicsStep(benchmark::State& state) {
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
    // Shows the scene was busy: vehicles at cruise, walkers walking.
    double speed = 0.0;
    const auto drivers = town.rt->findObjectsOfType<Driver>();
    for (Driver* d : drivers) speed += glm::length(d->getComponent<Rigidbody>()->velocity());
    state.counters["vehicle_mps"] = speed / static_cast<double>(drivers.size());
}
BENCHMARK(BM_TownPhysicsStep)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_TownRaycasts(benchmark::State& state) {
    Town town;
    PhysicsWorld& world = town.rt->service<PhysicsWorld>();
    std::mt19937 rng(11);
    std::uniform_real_distribution<float> across(0.0f, kTown), turn(0.0f, 6.2831853f);
    struct Ray {
        glm::vec3 origin, direction;
    };
    // Half level rays from eye height (item and camera checks), half straight down from
    // above (putting route points on the ground).
    std::vector<Ray> rays(4096);
    for (size_t i = 0; i < rays.size(); ++i) {
        if (i % 2) {
            rays[i] = {{across(rng), 60.0f, across(rng)}, {0, -1, 0}};
        } else {
            const float a = turn(rng);
            rays[i] = {{across(rng), 1.5f, across(rng)}, {std::sin(a), 0, std::cos(a)}};
        }
    }
    size_t i = 0, hits = 0;
    for (auto _ : state) {
        const Ray& r = rays[i++ % rays.size()];
        if (world.raycast(r.origin, r.direction, 100.0f, Physics::kDefaultRaycastLayers, QueryTriggers::Ignore)) ++hits;
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()));
    state.counters["hit_share"] = static_cast<double>(hits) / static_cast<double>(std::max<size_t>(1, i));
}
BENCHMARK(BM_TownRaycasts);

}  // namespace

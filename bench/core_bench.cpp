// Frame overhead of the runtime (one Runtime::tick at 60 fps) with nothing in it and
// with 1,000 of the things a town scene holds many of. Figures are per frame. Also the
// cost of reading, building and unloading a scene of many roots, which must grow in
// proportion to the roots.
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "engine/core/Clock.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/content/JsonContentLoader.h"
#include "engine/core/Runtime.h"

namespace {

using engine::Component;
using engine::GameObject;

constexpr float kFrame = 1.0f / 60.0f;

// No per-frame overrides: the runtime should not walk it at all.
class Idle : public Component {};

class EmptyUpdate : public Component {
public:
    void update() override {}
};

engine::Routine waitForever() { co_await engine::WaitSeconds{1.0e9f}; }

// A run with an empty active scene, kept alive for one benchmark.
struct Bench {
    engine::Clock clock = engine::Clock::simulated(std::chrono::system_clock::from_time_t(1798000000));
    engine::Runtime rt{clock, 1};
    Bench() { rt.scenes().resetActive("Bench"); }

    template <class T>
    T* spawn() {
        return GameObject::create("Object")->addComponent<T>();
    }
    void run(benchmark::State& state) {
        rt.tick(kFrame);  // first run of every component before timing
        for (auto _ : state) rt.tick(kFrame);
    }
};

void emptyRuntime(benchmark::State& state) {
    Bench b;
    b.run(state);
}

void idleComponents(benchmark::State& state) {
    Bench b;
    for (int i = 0; i < state.range(0); ++i) b.spawn<Idle>();
    b.run(state);
}

void updatingComponents(benchmark::State& state) {
    Bench b;
    for (int i = 0; i < state.range(0); ++i) b.spawn<EmptyUpdate>();
    b.run(state);
}

void waitingRoutines(benchmark::State& state) {
    Bench b;
    for (int i = 0; i < state.range(0); ++i) b.spawn<Idle>()->startRoutine(waitForever());
    b.run(state);
}

void pendingInvocations(benchmark::State& state) {
    Bench b;
    for (int i = 0; i < state.range(0); ++i) b.spawn<Idle>()->invoke("Later", 1.0e9f);
    b.run(state);
}

// One load and unload of a scene of state.range(0) roots, read from a file each time.
void sceneOfManyRoots(benchmark::State& state) {
    const int roots = static_cast<int>(state.range(0));
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("gaveltown-bench-roots-" + std::to_string(roots));
    std::filesystem::create_directories(folder / "scenes");
    {
        std::ofstream file(folder / "scenes" / "Roots.json");
        file << R"({"objects": [)";
        for (int i = 0; i < roots; ++i) file << (i ? "," : "") << R"({"name": "R)" << i << "\"}";
        file << "]}";
    }
    Bench b;
    b.rt.setLoader(std::make_unique<engine::JsonContentLoader>(std::vector<std::filesystem::path>{folder}));
    for (auto _ : state) {
        b.rt.scenes().loadNow("Roots");
        b.rt.scenes().resetActive("Empty");
    }
    state.SetComplexityN(roots);
    std::filesystem::remove_all(folder);
}

}  // namespace

BENCHMARK(sceneOfManyRoots)->Arg(10000)->Arg(40000)->Complexity(benchmark::oN)->Unit(benchmark::kMillisecond);
BENCHMARK(emptyRuntime)->Unit(benchmark::kMicrosecond);
BENCHMARK(idleComponents)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(updatingComponents)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(waitingRoutines)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(pendingInvocations)->Arg(1000)->Unit(benchmark::kMicrosecond);

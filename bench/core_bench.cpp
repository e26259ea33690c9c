// Frame overhead of the runtime (one Runtime::tick at 60 fps) with nothing in it and
// with 1,000 of the things a town scene holds many of. Figures are per frame.
#include <chrono>
#include <memory>

#include <benchmark/benchmark.h>

#include "engine/core/Clock.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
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

}  // namespace

BENCHMARK(emptyRuntime)->Unit(benchmark::kMicrosecond);
BENCHMARK(idleComponents)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(updatingComponents)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(waitingRoutines)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(pendingInvocations)->Arg(1000)->Unit(benchmark::kMicrosecond);

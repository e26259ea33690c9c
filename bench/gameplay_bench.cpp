// The gameplay scene headless: how long the town takes to load (reading and building the
// file, then the first frame, which builds the pedestrians' navigation mesh and the
// physics bodies), and what one frame of play costs with the traffic driving round the
// player's spawn. Run from a release build:
//   build/release/bench/gameplay_bench
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/content/JsonContentLoader.h"
#include "engine/core/Clock.h"
#include "engine/core/EngineTypes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/store/SettingsStore.h"
#include "engine/world/traffic/TrafficSpawner.h"
#include "game/GameTypes.h"

namespace {

constexpr const char* kScene = "OV_Gameplay";
constexpr float kFrame = 1.0f / 60.0f;

std::filesystem::path contentDir() {
    const char* env = std::getenv("GT_BENCH_CONTENT");
    return env ? env : GT_CONTENT_DIR;
}

// One run over a fresh store in a temporary folder, as a first start of the app.
struct GameplayRun {
    engine::Clock clock = engine::Clock::simulated(engine::Clock::TimePoint{});
    std::filesystem::path dataDir;
    std::unique_ptr<engine::Runtime> runtime;

    GameplayRun() {
        static const bool registered = [] {
            engine::registerEngineTypes();
            game::registerGameTypes();
            return true;
        }();
        (void)registered;
        dataDir = std::filesystem::temp_directory_path() / ("gameplay_bench_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dataDir);
        runtime = std::make_unique<engine::Runtime>(clock, 1);
        runtime->setDataDir(dataDir);
        runtime->setStore(std::make_unique<engine::SettingsStore>(dataDir / "prefs.sqlite", [](const std::string&) {}));
        runtime->setLoader(std::make_unique<engine::JsonContentLoader>(std::vector<std::filesystem::path>{contentDir()}));
    }
    ~GameplayRun() {
        runtime->quit();
        runtime.reset();
        std::error_code ignored;
        std::filesystem::remove_all(dataDir, ignored);
    }

    // The traffic gathers round the player's spawn whatever camera the HUD starts with.
    void watchSpawn() {
        auto* traffic = runtime->findObjectOfType<engine::TrafficSpawner>();
        engine::GameObject* spawn = runtime->scenes().find("/Environment/SpawnPoints/Player");
        if (traffic && spawn) traffic->setMainCamera(spawn);
    }
};

void BM_LoadScene(benchmark::State& state) {
    GameplayRun run;
    for (auto _ : state) run.runtime->scenes().loadNow(kScene);
}
BENCHMARK(BM_LoadScene)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_LoadAndFirstFrame(benchmark::State& state) {
    GameplayRun run;
    for (auto _ : state) {
        run.runtime->scenes().loadNow(kScene);
        run.runtime->tick(kFrame);
    }
}
BENCHMARK(BM_LoadAndFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_FrameWithTraffic(benchmark::State& state) {
    GameplayRun run;
    run.runtime->scenes().loadNow(kScene);
    run.runtime->tick(kFrame);
    run.watchSpawn();
    for (int i = 0; i < 300; ++i) run.runtime->tick(kFrame);  // the traffic fills the streets
    for (auto _ : state) run.runtime->tick(kFrame);
    if (auto* traffic = run.runtime->findObjectOfType<engine::TrafficSpawner>()) {
        // Cars stopped for good (blocked lanes, a jam at a crossing) would make the frame
        // look cheap for the wrong reason, so the count of moving cars goes with it.
        int moving = 0;
        for (const auto& car : traffic->cars()) {
            if (car && car->gameObject()->activeInHierarchy() && car->speed() > 3.0f) ++moving;
        }
        state.counters["traffic_cars"] = traffic->activeCount();
        state.counters["moving_cars"] = moving;
    }
}
BENCHMARK(BM_FrameWithTraffic)->Unit(benchmark::kMillisecond)->Iterations(600);

}  // namespace

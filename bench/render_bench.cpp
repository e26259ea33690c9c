// The window front end at 1280×720 in the busiest test scene (RenderCity: a town of a
// few hundred objects, thousands of primitives, falling crates, traffic, the HUD and
// the minimap) and in the game's own town (OV_Gameplay) at each graphics setting.
// Frames run with vsync off and wait for the GPU, so the split into physics, logic and
// drawing is the time each costs; cpu_ms is the CPU time of all the process's threads
// (the software renderer's included) per frame. Needs a display: run it as
//   xvfb-run -a -s "-screen 0 1280x720x24" build/release/bench/render_bench
// or bench/render_figures.sh, which also runs it with two renderer threads.
#include <time.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include <benchmark/benchmark.h>

#include "engine/render/WindowLoop.h"
#include "engine/content/JsonContentLoader.h"
#include "engine/core/Clock.h"
#include "engine/core/EngineTypes.h"
#include "engine/core/Runtime.h"
#include "engine/platform/Device.h"
#include "engine/render/DrawCollector.h"
#include "engine/render/VisibilityFilter.h"
#include "engine/render/Window.h"
#include "engine/render/WindowUnavailable.h"
#include "engine/scene3d/Camera.h"
#include "engine/scene3d/SceneRenderables.h"
#include "engine/store/SettingsStore.h"
#include "engine/world/minimap/MinimapCamera.h"
#include "engine/world/minimap/MinimapSystem.h"
#include "game/GameTypes.h"
#include "game/flow/GraphicsQuality.h"

namespace {

constexpr const char* kScene = "RenderCity";

// A run with a scene loaded and its minimap shown, over a store in a temporary folder
// that says the intro was seen, as on a player's second start.
struct CityRun {
    engine::Clock clock = engine::Clock::system();
    std::filesystem::path dataDir;
    std::unique_ptr<engine::Runtime> runtime;

    CityRun(const std::string& scene, const std::filesystem::path& content) {
        static const bool registered = [] {
            engine::registerEngineTypes();
            game::registerGameTypes();
            return true;
        }();
        (void)registered;
        dataDir = std::filesystem::temp_directory_path() / ("render_bench_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dataDir);
        runtime = std::make_unique<engine::Runtime>(clock, 1);
        runtime->setDataDir(dataDir);
        auto store = std::make_unique<engine::SettingsStore>(dataDir / "prefs.sqlite", [](const std::string&) {});
        store->setInt("CutSceneStart", 1);
        store->setInt("RateUs", 1);
        runtime->setStore(std::move(store));
        runtime->setLoader(std::make_unique<engine::JsonContentLoader>(std::vector<std::filesystem::path>{content}));
        runtime->scenes().loadNow(scene);
        if (auto* map = runtime->findObjectOfType<engine::MinimapCamera>()) {
            engine::MinimapSystem::current().setShownCamera(map);
        }
    }
    ~CityRun() {
        runtime->quit();
        runtime.reset();
        std::error_code ignored;
        std::filesystem::remove_all(dataDir, ignored);
    }
};

// The CPU time of every thread of the process: the software renderer's own threads
// included, so it is the work a frame costs, whatever else the machine is doing.
double processCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

std::filesystem::path testContent() {
    const char* dir = std::getenv("GT_BENCH_CONTENT");
    return dir ? dir : GT_TEST_CONTENT_DIR;
}

void windowFrames(benchmark::State& state, const std::string& scene, const std::filesystem::path& content,
                  std::optional<int> quality = std::nullopt) {
    std::unique_ptr<engine::Window> window;
    try {
        engine::WindowOptions w;
        w.width = 1280;
        w.height = 720;
        w.vsync = false;
        window = std::make_unique<engine::Window>(w);
    } catch (const engine::WindowUnavailable& e) {
        state.SkipWithError(e.what());
        return;
    }
    CityRun city(scene, content);
    if (quality) city.runtime->service<engine::Device>().setQualityLevel(*quality);
    engine::WindowLoop::Settings settings;
    settings.finishEachFrame = true;
    const char* shot = std::getenv("GT_RENDER_BENCH_SHOT");
    if (shot && scene == kScene) {
        settings.screenshot = shot;
        settings.screenshotAfter = 2.0;
    }
    engine::WindowLoop loop(*window, *city.runtime, settings);
    for (int i = 0; i < 30; ++i) loop.frame();  // the crates settle into their fall, caches fill
    const double cpuStart = processCpuSeconds();
    for (auto _ : state) loop.frame();
    const double cpuPerFrame = (processCpuSeconds() - cpuStart) / double(state.iterations());
    const auto t = loop.averageTiming();
    state.counters["fps"] = t.frame > 0.0 ? 1.0 / t.frame : 0.0;
    state.counters["physics_ms"] = t.physics * 1000.0;
    state.counters["logic_ms"] = t.logic * 1000.0;
    state.counters["drawing_ms"] = t.drawing * 1000.0;
    state.counters["frame_ms"] = t.frame * 1000.0;
    state.counters["cpu_ms"] = cpuPerFrame * 1000.0;
}

void BM_WindowFrame(benchmark::State& state) { windowFrames(state, kScene, testContent()); }

// The town as the player starts in it: on foot at the house, traffic, pedestrians, the
// dog, the walking HUD. The busiest scene the game has, at each of the player's
// graphics settings.
void BM_GameplayFrame(benchmark::State& state, game::GraphicsQuality::Option option) {
    windowFrames(state, "OV_Gameplay", GT_CONTENT_DIR, game::GraphicsQuality::levelOf(option));
}

BENCHMARK(BM_WindowFrame)->Iterations(300)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_GameplayFrame, Low, game::GraphicsQuality::Option::Low)
    ->Iterations(300)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_GameplayFrame, Medium, game::GraphicsQuality::Option::Medium)
    ->Iterations(300)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_GameplayFrame, High, game::GraphicsQuality::Option::High)
    ->Iterations(300)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// What drawing costs before GL: turning the scene into draw items and culling them for
// the main camera. Runs without a display.
void BM_CollectAndCull(benchmark::State& state) {
    CityRun city(kScene, testContent());
    engine::DrawCollector collector;
    std::vector<engine::DrawItem> items;
    std::vector<uint32_t> visible;
    engine::Camera* camera = engine::Camera::live();
    for (auto _ : state) {
        collector.collect(engine::SceneRenderables::current().meshes(), items);
        if (camera) engine::visibleItems(items, engine::CameraVisibility::of(*camera, 16.0f / 9.0f), visible);
        benchmark::DoNotOptimize(visible.data());
    }
    state.counters["items"] = double(items.size());
    state.counters["visible"] = double(visible.size());
}
BENCHMARK(BM_CollectAndCull)->Unit(benchmark::kMicrosecond);

}  // namespace

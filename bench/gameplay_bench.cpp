// The gameplay scene headless, as the headless front end runs it: how long the town takes
// to load (reading and building the file, then the first frame, which builds the
// pedestrians' navigation mesh and the physics bodies), and what one frame of logic and
// physics costs in the town with its traffic and pedestrians, and during a mission's
// auction. A short scenario script brings the game to the moment measured, then each
// iteration is one frame. Run from a release build:
//   build/release/bench/gameplay_bench
// Besides the mean, each frame benchmark reports the median frame (wall and thread CPU
// time) and its share of a 60 Hz frame; thread CPU time holds better on a busy machine.
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "app/headless/GameSession.h"
#include "app/headless/ScenarioModules.h"
#include "app/headless/online/OnlineWorld.h"
#include "app/headless/scenario/ScenarioExtensions.h"
#include "app/headless/scenario/ScenarioRunner.h"
#include "engine/content/JsonContentLoader.h"
#include "engine/core/Clock.h"
#include "engine/core/EngineTypes.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/world/traffic/TrafficSpawner.h"
#include "game/GameTypes.h"
#include "game/character/CreateAI.h"

namespace {

constexpr const char* kScene = "OV_Gameplay";
constexpr double kFrameBudgetMs = 1000.0 / 60.0;

std::filesystem::path contentDir() {
    const char* env = std::getenv("GT_BENCH_CONTENT");
    return env ? env : GT_CONTENT_DIR;
}

// The town in play: the mission offer's countdown is pushed far off so it does not stop
// time, and the traffic and the pedestrians have had a few seconds to fill the streets.
constexpr const char* kTownScript = R"(
store set int RateUs 1
store set int CutSceneStart 1
scene OV_Gameplay
set OV_Mission.SpinTimeRemaining 100000
wait 6
)";

// A mission's auction: the offer is taken, the truck reaches the auction place and the
// first computer bidder has its bid window open.
constexpr const char* kAuctionScript = R"(
store set int RateUs 1
store set int CutSceneStart 1
store set int Mode 1
store set int coins 5000
scene OV_Gameplay
set OV_Mission.SpinTimeRemaining 0.5
wait-until active @OV_GameController.AuctionHouse true within 2
press @OV_Mission.AuctionModeBtn
wait 3
teleport @OV_GameController.LastActivePlayerTruck @OV_GameController.Route.destination
wait-until field OV_GameController.EnterForBiddingBool == true within 3
wait-until field BiddingsManager.currentNPCRoutine == true within 60
)";

double threadCpuSeconds() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) * 1e-9;
}

double median(std::vector<double> v) {
    if (v.empty()) return 0.0;
    std::nth_element(v.begin(), v.begin() + long(v.size() / 2), v.end());
    return v[v.size() / 2];
}

// One run of the game over a fresh data folder, as a first start of the app headless.
class Session {
public:
    Session() {
        static const bool registered = [] {
            engine::registerEngineTypes();
            game::registerGameTypes();
            frontend::installScenarioModules(extensions_());
            return true;
        }();
        (void)registered;
        spdlog::set_level(spdlog::level::warn);
        dataDir_ = std::filesystem::temp_directory_path() / ("gameplay_bench_" + std::to_string(::getpid()));
        std::filesystem::remove_all(dataDir_);
        std::filesystem::create_directories(dataDir_);
        online_ = frontend::OnlineWorld::load(frontend::OnlineWorld::Sources{{}, {}, false, {contentDir()}});
        frontend::GameSession::Settings s;
        s.dataDir = dataDir_;
        s.seed = 1;
        s.makeLoader = [] {
            return std::make_unique<engine::JsonContentLoader>(std::vector<std::filesystem::path>{contentDir()});
        };
        s.onStart = [this](engine::Runtime& rt) {
            online_.applyTo(rt);
            rt.scenes().setFinishLoadsEachFrame(true);
        };
        session_ = std::make_unique<frontend::GameSession>(clock_, std::move(s));
    }
    ~Session() {
        session_.reset();
        std::error_code ignored;
        std::filesystem::remove_all(dataDir_, ignored);
    }

    // False (and the script's complaint on stderr) when the script did not reach its end.
    bool play(const char* script) {
        std::ostringstream out, err;
        frontend::ScenarioRunner runner(*session_, out, err, &extensions_());
        const int status = runner.run("setup.scn", script);
        if (status != frontend::ScenarioRunner::kPassed) std::cerr << err.str();
        return status == frontend::ScenarioRunner::kPassed;
    }

    engine::Runtime& runtime() { return session_->runtime(); }
    void frame() { session_->runFrame(); }

private:
    static frontend::ScenarioExtensions& extensions_() {
        static frontend::ScenarioExtensions e;
        return e;
    }

    engine::Clock clock_ = engine::Clock::simulated(*engine::Clock::parseIso8601("2026-12-22T10:00:00Z"));
    std::filesystem::path dataDir_;
    frontend::OnlineWorld online_;
    std::unique_ptr<frontend::GameSession> session_;
};

void reportTown(benchmark::State& state, engine::Runtime& rt) {
    if (auto* traffic = rt.findObjectOfType<engine::TrafficSpawner>()) {
        // Cars stopped for good (blocked lanes, a jam at a crossing) would make the frame
        // look cheap for the wrong reason, so the count of moving cars goes with it.
        int moving = 0;
        for (const auto& car : traffic->cars()) {
            if (car && car->gameObject()->activeInHierarchy() && car->speed() > 3.0f) ++moving;
        }
        state.counters["traffic_cars"] = traffic->activeCount();
        state.counters["moving_cars"] = moving;
    }
    if (game::CreateAI* people = game::CreateAI::Instance()) state.counters["pedestrians"] = people->currentHumans;
}

// Times each frame of the loop; the counters carry the median and its share of 16.67 ms.
void timeFrames(benchmark::State& state, Session& s) {
    std::vector<double> wallMs, cpuMs;
    wallMs.reserve(size_t(state.max_iterations));
    cpuMs.reserve(size_t(state.max_iterations));
    for (auto _ : state) {
        const auto w0 = std::chrono::steady_clock::now();
        const double c0 = threadCpuSeconds();
        s.frame();
        cpuMs.push_back((threadCpuSeconds() - c0) * 1000.0);
        wallMs.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - w0).count());
    }
    const double wall = median(wallMs), cpu = median(cpuMs);
    state.counters["median_ms"] = wall;
    state.counters["median_cpu_ms"] = cpu;
    state.counters["share_%"] = 100.0 * cpu / kFrameBudgetMs;
    reportTown(state, s.runtime());
}

void BM_LoadScene(benchmark::State& state) {
    Session s;
    for (auto _ : state) s.runtime().scenes().loadNow(kScene);
}
BENCHMARK(BM_LoadScene)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_LoadAndFirstFrame(benchmark::State& state) {
    Session s;
    for (auto _ : state) {
        s.runtime().scenes().loadNow(kScene);
        s.frame();
    }
}
BENCHMARK(BM_LoadAndFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(5);

// The town with its traffic and pedestrians, nothing else going on.
void BM_FrameInTown(benchmark::State& state) {
    Session s;
    if (!s.play(kTownScript)) {
        state.SkipWithError("the town did not come up");
        return;
    }
    timeFrames(state, s);
}
BENCHMARK(BM_FrameInTown)->Unit(benchmark::kMillisecond)->Iterations(1200);

// The same town while a mission's auction runs at the auction place.
void BM_FrameDuringAuction(benchmark::State& state) {
    Session s;
    if (!s.play(kAuctionScript)) {
        state.SkipWithError("the auction did not start");
        return;
    }
    timeFrames(state, s);
    state.counters["at_auction"] = s.play("expect field OV_GameController.EnterForBiddingBool == true\n") ? 1 : 0;
}
BENCHMARK(BM_FrameDuringAuction)->Unit(benchmark::kMillisecond)->Iterations(600);

}  // namespace

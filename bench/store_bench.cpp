/*
 * Times single reads and writes of a SettingsStore kept in a temporary folder. Each benchmark
 * function builds its own BenchStore ahead of the timed loop, so making the folder and writing the
 * filler keys stay out of the figures.
 */
#include "engine/store/SettingsStore.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace {

namespace fs = std::filesystem;

// A fresh store in its own folder, holding a few hundred keys so lookups are not served
// from a trivially small table.
class BenchStore {
public:
    BenchStore() : dir_(makeDir()), store_(dir_ / "settings.db") {
        for (int i = 0; i < 300; ++i) store_.setInt(std::string("filler.").append(std::to_string(i)), i);
    }
    ~BenchStore() {
        // Taking an error_code keeps a failed removal from throwing out of the destructor.
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }
    engine::SettingsStore& store() { return store_; }

private:
    static fs::path makeDir() {
        std::string pattern = (fs::temp_directory_path() / "gt-store-bench-XXXXXX").string();
        // mkdtemp replaces the X's in place, so it needs a writable buffer, and pattern then holds
        // the real folder name.
        if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
        return pattern;
    }
    // Must stay declared before store_: members initialise in declaration order, and store_ opens
    // a file inside this folder.
    fs::path dir_;
    engine::SettingsStore store_;
};

void BM_SetInt(benchmark::State& state) {
    BenchStore bench;
    int32_t value = 0;
    // A new value every time: writing the value already stored is skipped.
    for (auto _ : state) bench.store().setInt("progress.coins", ++value);
}
BENCHMARK(BM_SetInt)->Unit(benchmark::kMicrosecond);

void BM_SetString(benchmark::State& state) {
    BenchStore bench;
    const std::string values[2] = {"Gavel Town, north gate, day 12", "Gavel Town, harbour, day 13"};
    std::size_t i = 0;
    // The index runs 1, 0, 1, 0, so each write differs from the stored text.
    for (auto _ : state) bench.store().setString("progress.location", values[++i & 1]);
}
BENCHMARK(BM_SetString)->Unit(benchmark::kMicrosecond);

void BM_GetIntHit(benchmark::State& state) {
    BenchStore bench;
    bench.store().setInt("progress.coins", 1234);
    for (auto _ : state) benchmark::DoNotOptimize(bench.store().getInt("progress.coins"));
}
BENCHMARK(BM_GetIntHit)->Unit(benchmark::kMicrosecond);

void BM_GetIntMiss(benchmark::State& state) {
    BenchStore bench;
    // No filler key has this name, so the lookup finds nothing.
    for (auto _ : state) benchmark::DoNotOptimize(bench.store().getInt("progress.never.set", -1));
}
BENCHMARK(BM_GetIntMiss)->Unit(benchmark::kMicrosecond);

void BM_GetString(benchmark::State& state) {
    BenchStore bench;
    bench.store().setString("progress.location", "Gavel Town, north gate, day 12");
    for (auto _ : state) benchmark::DoNotOptimize(bench.store().getString("progress.location"));
}
BENCHMARK(BM_GetString)->Unit(benchmark::kMicrosecond);

}  // namespace

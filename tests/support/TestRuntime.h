#pragma once

#include <atomic>
#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

#include "engine/core/Clock.h"
#include "engine/core/Runtime.h"
#include "engine/store/SettingsStore.h"

namespace testsupport {

// A scratch folder removed when the test ends.
class TempDir {
public:
    TempDir() {
        static std::atomic<int> n{0};
        path_ = std::filesystem::temp_directory_path() /
                ("gaveltown-test-" + std::to_string(::getpid()) + "-" + std::to_string(n++));
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~TempDir() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// A game run over a fresh settings store in a scratch folder, with a simulated clock.
// `restart()` quits and starts again over the same folder, as relaunching the app does.
class TestRuntime {
public:
    explicit TestRuntime(uint32_t seed = 1) : seed_(seed) { start(); }
    ~TestRuntime() { rt_.reset(); }

    engine::Runtime& rt() { return *rt_; }
    engine::Clock& clock() { return clock_; }
    const std::filesystem::path& dataDir() const { return dir_.path(); }

    void restart() {
        rt_.reset();
        start();
    }
    void frames(int n, float dt = 1.0f / 60.0f) {
        for (int i = 0; i < n; ++i) rt_->tick(dt);
    }
    void seconds(double s, float dt = 1.0f / 60.0f) {
        const int n = static_cast<int>(s / dt + 0.5);
        frames(n, dt);
    }

private:
    void start() {
        rt_ = std::make_unique<engine::Runtime>(clock_, seed_);
        rt_->setDataDir(dir_.path());
        rt_->setStore(std::make_unique<engine::SettingsStore>(dir_.path() / "prefs.sqlite"));
        rt_->scenes().resetActive("Test");
    }

    TempDir dir_;
    engine::Clock clock_ = engine::Clock::simulated(std::chrono::system_clock::from_time_t(1798000000));
    uint32_t seed_;
    std::unique_ptr<engine::Runtime> rt_;
};

}  // namespace testsupport

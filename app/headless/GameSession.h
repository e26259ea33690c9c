#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>

#include "app/headless/scenario/ScenarioHost.h"

namespace engine {
class Clock;
class ContentLoader;
class Runtime;
}  // namespace engine

namespace frontend {

// The game as one process runs it: a Runtime over the settings store of a data folder,
// content from a loader, frames of a fixed real length. A restart quits and starts a new
// Runtime as a relaunched app would: same folder, same clock, same seed, no scene.
class GameSession final : public ScenarioHost {
public:
    struct Settings {
        std::filesystem::path dataDir;
        uint32_t seed = 1;
        float frameTime = 1.0f / 60.0f;
        std::function<std::unique_ptr<engine::ContentLoader>()> makeLoader;  // may be empty
        std::function<void(engine::Runtime&)> onStart;  // may be empty; prepares every new runtime
    };

    // Throws std::runtime_error when the store cannot be opened (see SettingsStore).
    GameSession(engine::Clock& clock, Settings settings);
    ~GameSession() override;

    engine::Runtime& runtime() override { return *runtime_; }
    engine::Clock& clock() override { return clock_; }
    float frameTime() const override { return settings_.frameTime; }
    void runFrame() override;
    void restart() override;

private:
    void start();

    engine::Clock& clock_;
    Settings settings_;
    std::unique_ptr<engine::Runtime> runtime_;
};

}  // namespace frontend

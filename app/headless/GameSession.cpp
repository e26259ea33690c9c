#include "app/headless/GameSession.h"

#include "engine/core/ContentLoader.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/store/SettingsStore.h"

namespace frontend {

GameSession::GameSession(engine::Clock& clock, Settings settings) : clock_(clock), settings_(std::move(settings)) {
    start();
}

GameSession::~GameSession() {
    if (runtime_) runtime_->quit();
}

void GameSession::start() {
    auto runtime = std::make_unique<engine::Runtime>(clock_, settings_.seed);
    runtime->setDataDir(settings_.dataDir);
    // A store that had to be moved aside is worth a line in the device log and on stderr.
    runtime->setStore(std::make_unique<engine::SettingsStore>(
        settings_.dataDir / "prefs.sqlite", [](const std::string& line) { engine::log::warn("{}", line); }));
    if (settings_.makeLoader) runtime->setLoader(settings_.makeLoader());
    if (settings_.onStart) settings_.onStart(*runtime);
    runtime_ = std::move(runtime);
}

void GameSession::runFrame() { runtime_->tick(settings_.frameTime); }

void GameSession::restart() {
    engine::log::info("restart: the app quits and starts again");
    // The old run must be gone (its store closed, it no longer current) before the new one
    // opens the same file.
    runtime_->quit();
    runtime_.reset();
    start();
}

}  // namespace frontend

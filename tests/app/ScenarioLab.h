/*
 * Gives scenario tests a headless game that lives as long as the fixture. Successive runs share
 * the data folder, the simulated clock and the session, so a second script sees what the first
 * left behind unless the frame time changes or freshInstall is called. The session is created by
 * the first run, and the accessors dereference it, so they need a run before them.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>

#include "LabScenes.h"
#include "ScnProbe.h"
#include "app/headless/GameSession.h"
#include "app/headless/scenario/ScenarioExtensions.h"
#include "app/headless/scenario/ScenarioRunner.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/store/SettingsStore.h"
#include "support/TestRuntime.h"

namespace lab {

// Runs scripts against a fresh data folder with the lab scenes.
class ScenarioLab : public ::testing::Test {
protected:
    struct Result {
        int exit = -1;
        std::string out;
        std::string err;
    };

    void SetUp() override {
        registerTypes();
        spdlog::set_level(spdlog::level::warn);  // scene loads and restarts are not news here
    }

    void startSession(float frameTime = 1.0f / 60.0f) {
        frameTime_ = frameTime;
        // The old session is destroyed before its successor is built, so two never share the data
        // folder.
        session_.reset();
        frontend::GameSession::Settings s;
        s.dataDir = dir_.path();
        s.frameTime = frameTime;
        s.makeLoader = [] { return std::make_unique<CodeContent>(labScenes()); };
        session_ = std::make_unique<frontend::GameSession>(clock_, std::move(s));
    }

    Result run(const std::string& script, float frameTime = 1.0f / 60.0f,
               const frontend::ScenarioExtensions* extensions = nullptr) {
        // The comparison is exact. A different frame time discards the loaded scene and the frame
        // count, while the folder and the clock stay.
        if (!session_ || frameTime != frameTime_) startSession(frameTime);
        std::ostringstream out, err;
        frontend::ScenarioRunner runner(*session_, out, err, extensions);
        Result r;
        r.exit = runner.run("t.scn", script);
        r.out = out.str();
        r.err = err.str();
        return r;
    }

    // Drops the session and empties the data folder: the next run is a new install.
    void freshInstall() {
        // Ending the session first keeps anything it writes while closing out of the emptied
        // folder. The clock is not set back.
        session_.reset();
        for (const auto& entry : std::filesystem::directory_iterator(dir_.path())) std::filesystem::remove_all(entry);
    }

    engine::Runtime& rt() { return session_->runtime(); }
    engine::SettingsStore& store() { return *rt().store(); }
    ScnProbe* probe(const std::string& path = "/Probe") {
        engine::GameObject* o = rt().scenes().find(path);
        return o ? o->getComponent<ScnProbe>() : nullptr;
    }

    testsupport::TempDir dir_;
    engine::Clock clock_ = engine::Clock::simulated(*engine::Clock::parseIso8601("2026-12-22T10:00:00Z"));
    float frameTime_ = 1.0f / 60.0f;
    // Declared last so that it is destroyed first, while the clock and folder it was given still
    // exist.
    std::unique_ptr<frontend::GameSession> session_;
};

}  // namespace lab

#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Clock.h"

namespace frontend {

// Everything the command line decides about a run, checked and converted.
struct LaunchOptions {
    bool headless = false;
    std::optional<std::filesystem::path> scenario;
    std::optional<std::filesystem::path> dataDir;
    uint32_t seed = 1;
    std::optional<engine::Clock::TimePoint> clock;  // wall clock at start; none: the real time
    double frameTime = 1.0 / 60.0;
    std::vector<std::filesystem::path> content;     // searched before the built-in content
    std::string scene = "OV_Splash";
    bool sceneGiven = false;  // --scene was on the command line
    std::optional<uint64_t> frames;
    std::optional<double> seconds;
    std::optional<int> autoplay;  // missions the game plays by itself (headless)
    std::optional<std::filesystem::path> adsConfig;     // the simulated ad networks' settings
    std::optional<std::filesystem::path> remoteConfig;  // the remote-configuration server's values
    bool offline = false;                               // the device reports no network
    bool ledger = false;      // print the ledger of missions and exit
    bool ledgerJson = false;  // ... as JSON lines
    // The window (a run without --headless).
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
    bool vsync = true;
    std::optional<double> fps;
    std::optional<std::filesystem::path> screenshot;
    double screenshotAfter = 1.0;
};

}  // namespace frontend

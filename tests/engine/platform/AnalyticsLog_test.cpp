/*
 * Logs events and checks both what lands in analytics.jsonl in the data folder and what is counted
 * in memory. The tests read the file back and parse every line on its own. Counts start again with
 * each run while the file keeps growing, and with no folder only the memory side works.
 */
#include "engine/platform/AnalyticsLog.h"

#include <fstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "support/TestRuntime.h"

using namespace engine;

namespace {

// Parses without exceptions: a broken line becomes a discarded value that the test can report. A
// file that cannot be opened gives an empty list.
std::vector<nlohmann::json> readLines(const std::filesystem::path& file) {
    std::vector<nlohmann::json> out;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        out.push_back(nlohmann::json::parse(line, nullptr, false));
    }
    return out;
}

}  // namespace

TEST(AnalyticsLog, EachEventIsOneJsonLineWithNameParamsAndBothTimes) {
    testsupport::TestRuntime run;
    auto& log = run.rt().service<AnalyticsLog>();
    run.seconds(2.0);
    log.logEvent("GP_Win_Panel_Close");
    log.logEvent("ad_impression", {{"value", 0.0125}, {"level", 3}, {"ad_platform", "AppLovin"}});
    // A lone 0xE9 byte is not valid UTF-8, and the JSON library by default throws when it writes
    // such a string. The line must still come out as valid JSON with a string in that place.
    log.logEvent("bad_text", {{"name", std::string("caf\xe9")}});  // not UTF-8

    const auto lines = readLines(run.dataDir() / "analytics.jsonl");
    ASSERT_EQ(lines.size(), 3u);
    for (const auto& j : lines) {
        ASSERT_FALSE(j.is_discarded());
        EXPECT_TRUE(j["name"].is_string());
        EXPECT_TRUE(j["params"].is_object());
        EXPECT_TRUE(j["game_time"].is_number());
        EXPECT_TRUE(j["wall_time"].is_string());
    }
    EXPECT_EQ(lines[0]["name"], "GP_Win_Panel_Close");
    EXPECT_TRUE(lines[0]["params"].empty());
    EXPECT_NEAR(lines[0]["game_time"].get<double>(), 2.0, 0.02);
    // No frames run between logging and this check, so the clock still reads the moment of the
    // events.
    EXPECT_EQ(lines[0]["wall_time"], Clock::formatIso8601(run.clock().nowUtc()));
    EXPECT_EQ(lines[1]["params"]["value"], 0.0125);
    EXPECT_TRUE(lines[1]["params"]["level"].is_number_integer());
    EXPECT_EQ(lines[1]["params"]["ad_platform"], "AppLovin");
    EXPECT_TRUE(lines[2]["params"]["name"].is_string());
}

TEST(AnalyticsLog, CountsSinceTheRunBeganAndAppendsAcrossRestarts) {
    testsupport::TestRuntime run;
    run.rt().service<AnalyticsLog>().logEvent("MM_Play_Btn");
    run.rt().service<AnalyticsLog>().logEvent("MM_Play_Btn");
    EXPECT_EQ(run.rt().service<AnalyticsLog>().count("MM_Play_Btn"), 2);
    EXPECT_EQ(run.rt().service<AnalyticsLog>().count("never"), 0);

    run.restart();
    // The service is fetched again because the restart begins a new run with its own counts.
    auto& log = run.rt().service<AnalyticsLog>();
    EXPECT_EQ(log.count("MM_Play_Btn"), 0);
    log.logEvent("MM_Play_Btn");
    EXPECT_EQ(log.count("MM_Play_Btn"), 1);
    // Two lines from before the restart and one after it.
    EXPECT_EQ(readLines(run.dataDir() / "analytics.jsonl").size(), 3u);
}

TEST(AnalyticsLog, WithoutADataFolderEventsAreCountedInMemory) {
    AnalyticsLog log({}, nullptr);
    log.logEvent("x");
    EXPECT_FALSE(log.writing());
    EXPECT_EQ(log.count("x"), 1);
    ASSERT_EQ(log.recent().size(), 1u);
}

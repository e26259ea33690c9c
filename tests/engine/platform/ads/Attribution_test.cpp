/*
 * Exercises the attribution service from outside: the file of impressions it writes, the codes it
 * reports on start, its attribution callback and what it logs. Starting takes two steps, preInit
 * with a key and then init with the same key and a configuration that holds the callbacks. The
 * results arrive while the runtime advances, so the tests run some time before they look at the
 * captured values. The impression test also restarts the runtime, to show that records are kept
 * across runs.
 */
#include "engine/platform/attribution/AttributionSdk.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/LogCapture.h"
#include "engine/platform/firebase/NetworkReachability.h"
#include "support/TestRuntime.h"

using namespace engine;

namespace {

// Parses the file line by line. A malformed line throws and so fails the test, while a file that
// cannot be opened gives an empty list, which the size check of the caller catches.
std::vector<nlohmann::json> lines(const std::filesystem::path& file) {
    std::vector<nlohmann::json> out;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) out.push_back(nlohmann::json::parse(line));
    return out;
}

TEST(Attribution, EachImpressionIsOneJsonLineWithEveryFieldAndSurvivesARestart) {
    testsupport::TestRuntime run;
    AdImpressionRecord r;
    r.adNetworkPlatform = "AppLovin";
    r.mediationPlatform = "MAX";
    r.adUnitId = "inter";
    r.adType = 3;
    r.ecpm = 12.5;
    run.rt().service<AttributionSdk>().trackAdImpression(r);
    // The second record is written by a new run into the same data folder. Finding two lines
    // afterwards shows that starting appends to the file and does not truncate it.
    run.restart();
    r.adType = 1;
    run.rt().service<AttributionSdk>().trackAdImpression(r);

    const auto records = lines(run.dataDir() / "attribution.jsonl");
    ASSERT_EQ(records.size(), 2u);
    const nlohmann::json& first = records[0];
    EXPECT_EQ(first["ad_network_platform"], "AppLovin");
    EXPECT_EQ(first["mediation_platform"], "MAX");
    // The record above did not set this field, nor the currency, the rendered flag or the custom
    // properties. They must still be written, with their defaults, so that a reader finds the same
    // keys on every line.
    EXPECT_EQ(first["ad_app_id"], "");
    EXPECT_EQ(first["ad_unit_id"], "inter");
    EXPECT_EQ(first["ad_type"], 3);
    EXPECT_DOUBLE_EQ(first["ecpm"].get<double>(), 12.5);
    EXPECT_EQ(first["currency"], "USD");
    EXPECT_EQ(first["rendered"], true);
    EXPECT_TRUE(first["custom_properties"].empty());
    // Only the presence of the time is checked, as its value differs from run to run.
    EXPECT_TRUE(first.contains("wall_time"));
    EXPECT_EQ(records[1]["ad_type"], 1);
}

// One row of the start table. An absent preInitKey skips the preInit call altogether, which is a
// different case from calling it with a key that is refused.
struct InitCase {
    const char* name;
    std::optional<const char*> preInitKey;  // none: no pre-initialisation
    const char* initKey;
    int code;
};

class AttributionStart : public ::testing::TestWithParam<InitCase> {};

TEST_P(AttributionStart, ReportsWhetherTheSdkStartedWithItsKey) {
    testsupport::TestRuntime run;
    AttributionSdk& sdk = run.rt().service<AttributionSdk>();
    if (GetParam().preInitKey) sdk.preInit(*GetParam().preInitKey);
    std::optional<int> code;
    AttributionSdk::Config config;
    config.onInit = [&](int c) { code = c; };
    sdk.init(GetParam().initKey, config);
    run.seconds(0.2);
    // The optional also catches a callback that never came: an empty one equals no code, not even
    // 0.
    EXPECT_EQ(code, GetParam().code);
    EXPECT_EQ(sdk.initialized(), GetParam().code == 0);
}

// OtherKey shows that preInit counts only for the key it was given: after one key, init with
// another reports the same code as having had no preInit.
INSTANTIATE_TEST_SUITE_P(Keys, AttributionStart,
                         ::testing::Values(InitCase{"Started", "key-123", "key-123", 0},
                                           InitCase{"EmptyKey", "", "", AttributionSdk::kInvalidAppKey},
                                           InitCase{"NoPreInit", std::nullopt, "key-123", AttributionSdk::kNotPreInitialized},
                                           InitCase{"OtherKey", "key-123", "key-456", AttributionSdk::kNotPreInitialized}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Attribution, AttributionAnswersWithDataOnlineAndAnErrorOffline) {
    for (bool online : {true, false}) {
        // A new runtime per pass, so that the offline pass cannot see attribution data obtained by
        // the online one.
        testsupport::TestRuntime run;
        run.rt().service<NetworkReachability>().setOnline(online);
        AttributionSdk& sdk = run.rt().service<AttributionSdk>();
        sdk.preInit("key");
        std::optional<int> code;
        AttributionSdk::Attribution data;
        AttributionSdk::Config config;
        config.onAttribution = [&](int c, const AttributionSdk::Attribution& d) {
            code = c;
            data = d;
        };
        sdk.init("key", config);
        run.seconds(0.6);
        EXPECT_EQ(code, online ? 0 : AttributionSdk::kOffline);
        // The data must be empty exactly when the code is an error, so a caller never receives
        // both.
        EXPECT_EQ(data.empty(), !online);
    }
}

TEST(Attribution, TheAppKeyNeverReachesTheLog) {
    // Capture starts before the runtime exists, so messages from its construction are searched
    // too.
    coretest::LogCapture capture;
    testsupport::TestRuntime run;
    AttributionSdk& sdk = run.rt().service<AttributionSdk>();
    sdk.preInit("secret-app-key-42");
    AttributionSdk::Config config;
    config.logEnabled = true;
    sdk.init("secret-app-key-42", config);
    run.seconds(0.6);
    // The log may state the length of the key, which is 17 here, but not its text. This line also
    // proves that the service did log about the key, without which the search below would pass for
    // nothing.
    EXPECT_TRUE(capture.has(spdlog::level::info, "17 characters"));
    for (auto level : {spdlog::level::debug, spdlog::level::info, spdlog::level::warn, spdlog::level::err}) {
        EXPECT_FALSE(capture.has(level, "secret-app-key-42"));
    }
}

}  // namespace

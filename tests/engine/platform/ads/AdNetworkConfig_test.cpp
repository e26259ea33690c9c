/*
 * Checks how AdNetworkConfig reads its JSON: values given in the file override the defaults, and a
 * bad file raises AdConfigError. The error cases run through one parameterized test, which expects
 * each message to start with the file name and to contain the place or key at fault. Parsing takes
 * the text and a name used for messages, while load takes a path and is tested here only with a
 * missing file.
 */
#include "engine/platform/ads/AdNetworkConfig.h"

#include <gtest/gtest.h>

#include <string>

using namespace engine;

namespace {

TEST(AdNetworkConfig, AFileChangesOnlyWhatItNames) {
    const AdNetworkConfig c = AdNetworkConfig::parse(R"({
        "durationSeconds": 2.5, "reward": "leave",
        "max": { "latency": 0.7, "networkName": "Bidder Network",
                 "formats": { "rewarded": { "fill": false, "errorCode": 204, "revenueUsd": 0.03 } } } })",
                                                     "ads.json");
    // The untouched defaults serve as the reference for whatever the JSON leaves out, here the
    // whole AdMob section.
    const AdNetworkConfig d = AdNetworkConfig::defaults();
    EXPECT_DOUBLE_EQ(c.durationSeconds, 2.5);
    EXPECT_FALSE(c.rewardFinish);
    const AdNetworkSettings& max = c.network(AdNetwork::Max);
    EXPECT_EQ(max.networkName, "Bidder Network");
    EXPECT_FALSE(max.format(AdFormat::Rewarded).fill);
    EXPECT_DOUBLE_EQ(max.format(AdFormat::Rewarded).revenueUsd, 0.03);
    // A latency given for the network reaches each of its formats, including those the file does
    // not mention, while fill set on rewarded stays with rewarded.
    for (const AdFormatSettings& f : max.formats) EXPECT_DOUBLE_EQ(f.latency, 0.7);
    EXPECT_TRUE(max.format(AdFormat::Interstitial).fill);
    EXPECT_EQ(c.network(AdNetwork::AdMob).networkName, d.network(AdNetwork::AdMob).networkName);
    EXPECT_DOUBLE_EQ(c.network(AdNetwork::AdMob).format(AdFormat::Banner).latency,
                     d.network(AdNetwork::AdMob).format(AdFormat::Banner).latency);
}

struct BadFile {
    const char* json;
    const char* place;  // the message names it
};

class AdNetworkConfigErrors : public ::testing::TestWithParam<BadFile> {};

TEST_P(AdNetworkConfigErrors, NameTheFileAndThePlace) {
    try {
        AdNetworkConfig::parse(GetParam().json, "ads.json");
        // FAIL returns from the test and throws nothing, so the handler below sees only errors
        // from parse.
        FAIL() << "accepted " << GetParam().json;
    } catch (const AdConfigError& e) {
        const std::string what = e.what();
        EXPECT_EQ(what.rfind("ads.json: ", 0), 0u) << what;
        EXPECT_NE(what.find(GetParam().place), std::string::npos) << what;
    }
}

// Columns count from 1. In the overflow case the number starts after two spaces, the 17-character
// quoted key, a colon and a space, hence column 22. In the nesting case two objects are open
// before the first bracket at column 23, so the 127th bracket, at column 149, is level 129 and the
// first one refused.
INSTANTIATE_TEST_SUITE_P(
    Files, AdNetworkConfigErrors,
    ::testing::Values(BadFile{"{", "line 1, column 2: syntax error"}, BadFile{"[]", "expected an object"},
                      BadFile{"{\n  \"durationSeconds\": 1e999}", "line 2, column 22: number overflow parsing '1e999'"},
                      BadFile{R"({"admob": {"consent": [[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[)"
                              R"([[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[)",
                              "line 1, column 149: values are nested deeper than 128 levels"},
                      BadFile{R"({"durationSecs": 1})", "unknown key 'durationSecs'"},
                      BadFile{R"({"durationSeconds": -1})", "durationSeconds"},
                      BadFile{R"({"reward": "skip"})", "reward"},
                      BadFile{R"({"admob": {"formats": {"video": {}}}})", "unknown format 'video'"},
                      BadFile{R"({"max": {"formats": {"interstitial": {"fill": "yes"}}}})", "max.formats.interstitial.fill"},
                      BadFile{R"({"max": {"formats": {"banner": {"errorCode": 1.5}}}})", "max.formats.banner.errorCode"},
                      BadFile{R"({"admob": {"consent": {"required": 1}}})", "admob.consent.required"},
                      BadFile{R"({"admob": {"testAdUnits": "unit"}})", "admob.testAdUnits"},
                      BadFile{R"({"max": {"latency": "fast"}})", "max.latency"}));

TEST(AdNetworkConfig, AMissingFileIsNamed) {
    try {
        AdNetworkConfig::load("/nonexistent/ads.json");
        FAIL();
    } catch (const AdConfigError& e) {
        EXPECT_NE(std::string(e.what()).find("/nonexistent/ads.json"), std::string::npos);
    }
}

}  // namespace

/*
 * Covers the remote configuration that belongs to FirebaseApp: how texts are read as booleans, how
 * a fetch ends, and which value a key yields. Values travel in two steps, since a fetch only
 * brings them in from the simulated server and activation makes them visible to getValue. The
 * fixture first completes the dependency check, which setting defaults requires, and its helpers
 * run frames until the callbacks have arrived. The last test feeds malformed files to the server's
 * parser.
 */
#include "engine/platform/firebase/RemoteConfig.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>

#include "engine/platform/firebase/FirebaseApp.h"
#include "engine/platform/firebase/NetworkReachability.h"
#include "engine/platform/firebase/RemoteConfigValue.h"
#include "support/TestRuntime.h"

using namespace engine;

namespace {

struct BooleanCase {
    const char* text;
    std::optional<bool> value;  // none: reading it raises an error
};

class BooleanReading : public ::testing::TestWithParam<BooleanCase> {};

// Case is ignored but the whole text must match, so "Yes" is true while " true" and "yes please"
// raise an error. The empty text is one of the false values, not an error.
TEST_P(BooleanReading, FollowsTheRemoteConfigurationRule) {
    const RemoteConfigValue v(GetParam().text, RemoteConfigValue::Source::Remote);
    if (GetParam().value) {
        EXPECT_EQ(v.booleanValue(), *GetParam().value);
    } else {
        EXPECT_THROW(v.booleanValue(), RemoteConfigValueError);
    }
}

INSTANTIATE_TEST_SUITE_P(Texts, BooleanReading,
                         ::testing::Values(BooleanCase{"1", true}, BooleanCase{"true", true}, BooleanCase{"TRUE", true},
                                           BooleanCase{"t", true}, BooleanCase{"Yes", true}, BooleanCase{"y", true},
                                           BooleanCase{"On", true}, BooleanCase{"0", false}, BooleanCase{"false", false},
                                           BooleanCase{"F", false}, BooleanCase{"no", false}, BooleanCase{"N", false},
                                           BooleanCase{"off", false}, BooleanCase{"", false},
                                           BooleanCase{"2", std::nullopt}, BooleanCase{"enabled", std::nullopt},
                                           BooleanCase{" true", std::nullopt}, BooleanCase{"yes please", std::nullopt},
                                           BooleanCase{"-1", std::nullopt}));

// A run whose Firebase has found its dependencies, so the remote configuration works.
class RemoteConfigTest : public ::testing::Test {
protected:
    // The check finishes only as the runtime advances, and the default instance is there once it
    // has. The ASSERT stops a test from going on without it.
    void SetUp() override {
        app().checkAndFixDependenciesAsync([](FirebaseApp::DependencyStatus) {});
        run.seconds(0.2);
        ASSERT_TRUE(app().defaultInstance());
    }
    FirebaseApp& app() { return run.rt().service<FirebaseApp>(); }
    RemoteConfig& config() { return app().remoteConfig(); }
    // The optional tells a callback that never came from a task with default fields. The callback
    // writes to a local, so it has to arrive within the half second run here. A cache expiration
    // of zero makes each fetch ask the server.
    FetchTask fetch(double cacheExpiration = 0.0) {
        std::optional<FetchTask> task;
        config().fetchAsync(cacheExpiration, [&](const FetchTask& t) { task = t; });
        run.seconds(0.5);
        EXPECT_TRUE(task);
        return task.value_or(FetchTask{});
    }
    // Returns whether activation changed anything; a callback that did not arrive also reads as
    // false.
    bool activate() {
        std::optional<bool> changed;
        config().activateAsync([&](bool c) { changed = c; });
        run.frames(2);
        return changed.value_or(false);
    }

    testsupport::TestRuntime run;
};

// The task and the last fetch status are separate results: a fetch may complete with status
// Failure, or fault with status Success. In the table faultStatus matters only for the Fault
// outcome; the other rows merely fill it in.
struct FetchCase {
    const char* name;
    bool online;
    RemoteConfigServer::Outcome outcome;
    LastFetchStatus faultStatus;
    bool completed;
    bool faulted;
    LastFetchStatus status;
    bool valuesArrive;
};

class FetchOutcome : public RemoteConfigTest, public ::testing::WithParamInterface<FetchCase> {};

TEST_P(FetchOutcome, SetsTheTaskAndTheLastFetchStatusAsTheServerAndNetworkSay) {
    const FetchCase& c = GetParam();
    config().server().values = {{"adSwitchFirebase", "true"}};
    config().server().outcome = c.outcome;
    config().server().faultStatus = c.faultStatus;
    run.rt().service<NetworkReachability>().setOnline(c.online);
    const FetchTask t = fetch();
    EXPECT_EQ(t.isCompleted, c.completed);
    EXPECT_EQ(t.isFaulted, c.faulted);
    EXPECT_EQ(config().info().lastFetchStatus, c.status);
    // Activating even after a failed fetch shows that no values slipped in with it. A key without
    // any value reads as the empty text.
    activate();
    EXPECT_EQ(config().getValue("adSwitchFirebase").stringValue(), c.valuesArrive ? "true" : "");
}

using O = RemoteConfigServer::Outcome;
using L = LastFetchStatus;
// Offline faults although the server would answer Ok, so the network is consulted before the
// server's outcome. The case names become part of the test names, which is why they hold only
// letters.
INSTANTIATE_TEST_SUITE_P(
    Server, FetchOutcome,
    ::testing::Values(FetchCase{"Ok", true, O::Ok, L::Failure, true, false, L::Success, true},
                      FetchCase{"Failure", true, O::Failure, L::Failure, true, false, L::Failure, false},
                      FetchCase{"Pending", true, O::Pending, L::Failure, true, false, L::Pending, false},
                      FetchCase{"FaultReportingFailure", true, O::Fault, L::Failure, false, true, L::Failure, false},
                      FetchCase{"FaultReportingSuccess", true, O::Fault, L::Success, false, true, L::Success, false},
                      FetchCase{"FaultReportingPending", true, O::Fault, L::Pending, false, true, L::Pending, false},
                      FetchCase{"Offline", false, O::Ok, L::Failure, false, true, L::Failure, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RemoteConfigTest, AFetchWithinTheCacheExpirationDoesNotAskTheServer) {
    config().server().values = {{"TimerValue", "600"}};
    fetch();
    activate();
    config().server().values = {{"TimerValue", "300"}};
    // The first fetch is about half a second old, well within 3600 seconds, so the count of sent
    // fetches stays at 1 and the server's new 300 is not seen.
    fetch(3600.0);
    EXPECT_EQ(config().fetchesSent(), 1);
    activate();
    EXPECT_EQ(config().getValue("TimerValue").stringValue(), "600");
    // With zero expiration the earlier result is too old at once, so the second request goes out
    // and 300 arrives.
    fetch(0.0);
    EXPECT_EQ(config().fetchesSent(), 2);
    activate();
    EXPECT_EQ(config().getValue("TimerValue").stringValue(), "300");
}

TEST_F(RemoteConfigTest, FetchedValuesCountOnlyOnceActivatedAndActivatingTwiceChangesNothing) {
    config().server().values = {{"AdWaitBool", "true"}};
    fetch();
    // Static is the source of a key that has neither an active value nor a default, even though a
    // fetched one is waiting.
    EXPECT_EQ(config().getValue("AdWaitBool").source(), RemoteConfigValue::Source::Static);
    EXPECT_TRUE(activate());
    EXPECT_EQ(config().getValue("AdWaitBool").source(), RemoteConfigValue::Source::Remote);
    // Nothing was fetched since the last activation, so there is nothing new to apply.
    EXPECT_FALSE(activate());
}

TEST_F(RemoteConfigTest, ADefaultStandsInForAKeyTheActiveValuesLack) {
    bool set = false;
    config().setDefaultsAsync({{"TimerValue", "450"}, {"AdWaitBool", "false"}}, [&] { set = true; });
    run.frames(2);
    EXPECT_TRUE(set);
    // Only one of the two keys comes from the server. That one overrides its default, and the
    // other must still fall back to 450 after activation.
    config().server().values = {{"AdWaitBool", "true"}};
    fetch();
    activate();
    EXPECT_EQ(config().getValue("AdWaitBool").stringValue(), "true");
    const RemoteConfigValue timer = config().getValue("TimerValue");
    EXPECT_EQ(timer.stringValue(), "450");
    EXPECT_EQ(timer.source(), RemoteConfigValue::Source::Default);
}

TEST(RemoteConfigBeforeFirebase, SettingDefaultsBeforeTheDependencyCheckIsRefused) {
    testsupport::TestRuntime run;
    EXPECT_THROW(run.rt().service<FirebaseApp>().remoteConfig().setDefaultsAsync({}, [] {}), std::logic_error);
}

TEST(RemoteConfigServerFile, AcceptsOnlyAnObjectOfTexts) {
    const RemoteConfigServer s = RemoteConfigServer::parse(R"({"a": "true", "b": ""})", "r.json");
    EXPECT_EQ(s.values.at("a"), "true");
    EXPECT_EQ(s.values.at("b"), "");
    // Deep or huge values are refused with a short message, not walked to the bottom.
    const std::string deep = R"({"a": )" + std::string(100000, '[') + std::string(100000, ']') + "}";
    const std::string wide = R"({"a": [)" + std::string(200000, '1') + "]}";
    // Besides values of the wrong type, the list holds a top-level array, a trailing comma, an
    // empty file and a number too large for a double.
    for (const std::string& bad : {std::string(R"({"a": true})"), std::string(R"({"a": 1})"), std::string(R"(["a"])"),
                                   std::string(R"({"a": "x",})"), std::string(), std::string(R"({"a": 1e999})"),
                                   deep, wide}) {
        try {
            RemoteConfigServer::parse(bad, "r.json");
            ADD_FAILURE() << "accepted " << bad.substr(0, 40);
        } catch (const RemoteConfigError& e) {
            EXPECT_EQ(std::string(e.what()).rfind("r.json: ", 0), 0u) << e.what();
            // The two huge inputs are at least 200000 characters long, so this bound fails if a
            // message quotes the offending text in full.
            EXPECT_LT(std::string(e.what()).size(), 200u) << e.what();
        }
    }
}

}  // namespace

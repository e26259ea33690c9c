/*
 * Checks that script commands for the network, ads and remote config change an OnlineWorld and the
 * running app together, and that such a world loads from files. The fixture owns one world and one
 * set of extensions: installOnlineCommands() prepares the extensions, script() passes them to each
 * run, and the session's onStart applies the world to a starting runtime. The tests then compare
 * the services of rt() with the world. The file tests need no session; they write JSON to a
 * temporary folder and call OnlineWorld::load().
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>

#include "app/headless/online/OnlineCommands.h"
#include "app/headless/online/OnlineWorld.h"
#include "engine/platform/ads/AdSimulation.h"
#include "engine/platform/firebase/FirebaseApp.h"
#include "engine/platform/firebase/NetworkReachability.h"
#include "app/ScenarioLab.h"

using engine::AdFormat;
using engine::AdNetwork;
using frontend::OnlineWorld;

namespace {

// The lab, with the session's online world applied to every runtime as the front end does.
class OnlineCommands : public lab::ScenarioLab {
protected:
    // session_ is assigned after the base set-up, so the session whose onStart applies the world
    // is the one the tests use.
    void SetUp() override {
        ScenarioLab::SetUp();
        frontend::installOnlineCommands(extensions);
        frontend::GameSession::Settings s;
        s.dataDir = dir_.path();
        s.makeLoader = [] { return std::make_unique<lab::CodeContent>(lab::labScenes()); };
        // Captures this and reads world when it is called, so a later start gets what the commands
        // have changed by then, not the state at set-up.
        s.onStart = [this](engine::Runtime& rt) { world.applyTo(rt); };
        session_ = std::make_unique<frontend::GameSession>(clock_, std::move(s));
    }
    // Runs at a step of 1/60 s. The extensions go along each time because the online commands were
    // installed into them.
    Result script(const std::string& text) { return run(text, 1.0f / 60.0f, &extensions); }

    OnlineWorld world;
    frontend::ScenarioExtensions extensions;
};

// One script line and what must hold in the world after it. The comparison of world and game is
// the same for all lines and stands in the test body.
struct CommandCase {
    const char* line;
    std::function<bool(const OnlineWorld&)> holds;
};

// Each case gets a fixture of its own, so what one line changes cannot reach the next.
class OnlineCommand : public OnlineCommands, public ::testing::WithParamInterface<CommandCase> {};

TEST_P(OnlineCommand, ChangesTheWorldAndTheRunningGameAlike) {
    // The scene is loaded first because one line takes its key from @ScnProbe.label, which needs a
    // probe to read. That label holds "idle", so the value is expected under the key "idle".
    const Result r = script(std::string("scene Lab\n") + GetParam().line + "\n");
    // Stops here if the script failed, as the comparisons below would then say nothing about the
    // command.
    ASSERT_EQ(r.exit, 0) << r.err;
    EXPECT_TRUE(GetParam().holds(world));
    // Compared with the world rather than with constants, so the same checks serve for every line:
    // a command that changed only one side would make a pair differ.
    const engine::AdNetworkConfig& live = rt().service<engine::AdSimulation>().config();
    EXPECT_EQ(live.durationSeconds, world.ads.durationSeconds);
    EXPECT_EQ(live.rewardFinish, world.ads.rewardFinish);
    EXPECT_EQ(live.network(AdNetwork::Max).networkName, world.ads.network(AdNetwork::Max).networkName);
    EXPECT_EQ(live.network(AdNetwork::AdMob).format(AdFormat::Banner).fill,
              world.ads.network(AdNetwork::AdMob).format(AdFormat::Banner).fill);
    EXPECT_EQ(rt().service<engine::NetworkReachability>().online(), world.online);
    EXPECT_EQ(rt().service<engine::FirebaseApp>().remoteConfig().server().values, world.remote.values);
}

using Outcome = engine::RemoteConfigServer::Outcome;
INSTANTIATE_TEST_SUITE_P(
    Lines, OnlineCommand,
    ::testing::Values(
        CommandCase{"network off", [](const OnlineWorld& w) { return !w.online; }},
        CommandCase{"ads admob banner fill off",
                    [](const OnlineWorld& w) { return !w.ads.network(AdNetwork::AdMob).format(AdFormat::Banner).fill; }},
        CommandCase{"ads max rewarded_interstitial fill off",
                    [](const OnlineWorld& w) {
                        // Rewarded must still fill, which shows that the longer format name was
                        // not taken for the shorter one.
                        return !w.ads.network(AdNetwork::Max).format(AdFormat::RewardedInterstitial).fill &&
                               w.ads.network(AdNetwork::Max).format(AdFormat::Rewarded).fill;
                    }},
        CommandCase{"ads max latency 2.5",
                    [](const OnlineWorld& w) {
                        // Without a format in the line, the latency goes to all formats of that
                        // network. The check on AdMob shows that the other network was left alone.
                        for (const auto& f : w.ads.network(AdNetwork::Max).formats) {
                            if (f.latency != 2.5) return false;
                        }
                        return w.ads.network(AdNetwork::AdMob).format(AdFormat::Banner).latency != 2.5;
                    }},
        CommandCase{"ads reward leave", [](const OnlineWorld& w) { return !w.ads.rewardFinish; }},
        CommandCase{"ads network-name max \"Bidder Network\"",
                    [](const OnlineWorld& w) { return w.ads.network(AdNetwork::Max).networkName == "Bidder Network"; }},
        CommandCase{"ads duration 3", [](const OnlineWorld& w) { return w.ads.durationSeconds == 3.0; }},
        CommandCase{"remote fetch failure", [](const OnlineWorld& w) { return w.remote.outcome == Outcome::Failure; }},
        CommandCase{"remote fetch fault",
                    [](const OnlineWorld& w) {
                        // A bare "fault" reports the status Failure; the next case names Success
                        // after it instead.
                        return w.remote.outcome == Outcome::Fault && w.remote.faultStatus == engine::LastFetchStatus::Failure;
                    }},
        CommandCase{"remote fetch fault success",
                    [](const OnlineWorld& w) {
                        return w.remote.outcome == Outcome::Fault && w.remote.faultStatus == engine::LastFetchStatus::Success;
                    }},
        CommandCase{"remote TimerValue \"300\"", [](const OnlineWorld& w) { return w.remote.values.at("TimerValue") == "300"; }},
        CommandCase{"remote @ScnProbe.label \"on\"", [](const OnlineWorld& w) { return w.remote.values.at("idle") == "on"; }}));

TEST_F(OnlineCommands, TheWorldOutlivesARestartOfTheApp) {
    // The values are read after the restart, so they hold only if the world was applied again to
    // the app that came up. The key is a literal here, so no scene is needed.
    const Result r = script("network off\nads duration 4\nremote Key \"v\"\nrestart\n");
    ASSERT_EQ(r.exit, 0) << r.err;
    EXPECT_FALSE(rt().service<engine::NetworkReachability>().online());
    EXPECT_EQ(rt().service<engine::AdSimulation>().config().durationSeconds, 4.0);
    EXPECT_EQ(rt().service<engine::FirebaseApp>().remoteConfig().server().values.at("Key"), "v");
}

TEST_F(OnlineCommands, ExpectAdComparesTheAdsShownOfThatFormatAndNetwork) {
    engine::AdCreative c;
    c.network = AdNetwork::Max;
    c.format = AdFormat::Interstitial;
    // One Max interstitial is presented directly, so that pair counts 1 while AdMob interstitials
    // and Max app-open ads count 0.
    rt().service<engine::AdSimulation>().present(c, "", {});
    EXPECT_EQ(script("expect ad interstitial max == 1\nexpect ad interstitial admob == 0\nexpect ad app_open max < 1\n").exit, 0);
    const Result r = script("expect ad interstitial max >= 2\n");
    // An expectation that does not hold exits with 1 and reports the real count. The next test
    // gets 2, for a command that cannot be carried out.
    EXPECT_EQ(r.exit, 1);
    EXPECT_NE(r.err.find("got 1"), std::string::npos) << r.err;
}

TEST_F(OnlineCommands, ARemoteKeyFromAFieldMustBeAText) {
    // count is an integer field, so it has no text to offer as a key, unlike label.
    const Result r = script("scene Lab\nremote @ScnProbe.count \"x\"\n");
    EXPECT_EQ(r.exit, 2);
    EXPECT_NE(r.err.find("not the text of a key"), std::string::npos) << r.err;
}

class OnlineWorldFiles : public ::testing::Test {
protected:
    // Creates the parent folders first, because ofstream does not. The unnamed stream closes at
    // the end of its statement, so the text is written before the path is returned.
    std::filesystem::path write(const std::string& relative, const std::string& text) {
        const auto p = dir.path() / relative;
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p) << text;
        return p;
    }
    testsupport::TempDir dir;
};

TEST_F(OnlineWorldFiles, TheFirstContentRootWithADefaultFileWinsAndAFlagBeatsBoth) {
    const auto first = dir.path() / "first", second = dir.path() / "second";
    // The second root's file is written first, so the order of writing cannot explain why "100"
    // wins; the order in contentRoots does.
    write("second/services/remote-config.json", R"({"TimerValue": "200"})");
    write("first/services/remote-config.json", R"({"TimerValue": "100"})");
    OnlineWorld::Sources s;
    s.contentRoots = {first, second};
    EXPECT_EQ(OnlineWorld::load(s).remote.values.at("TimerValue"), "100");
    // Both roots stay in the sources, so "300" shows that the file given directly goes ahead of
    // them.
    s.remoteConfig = write("flag.json", R"({"TimerValue": "300"})");
    s.offline = true;
    const OnlineWorld w = OnlineWorld::load(s);
    EXPECT_EQ(w.remote.values.at("TimerValue"), "300");
    EXPECT_FALSE(w.online);
}

TEST_F(OnlineWorldFiles, AFileThatCannotBeUsedIsNamedInTheError) {
    OnlineWorld::Sources s;
    // The number 1 is not taken as "on" for fill. The message has to give the file and then the
    // dotted path to the value.
    s.adsConfig = write("ads.json", R"({"max": {"formats": {"banner": {"fill": 1}}}})");
    try {
        OnlineWorld::load(s);
        // Reached only if load() accepts the file; without it, a load that threw nothing would
        // pass.
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("ads.json: max.formats.banner.fill"), std::string::npos) << e.what();
    }
}

}  // namespace

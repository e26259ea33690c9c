/*
 * Pins down how scripts spend time: whole frames for waits, a wall clock that can also jump, game
 * time that can be paused, and a restart that begins a new run. The tests compare three counts
 * that must agree, namely the probe's own frame counter, the runtime's time values and the
 * fixture's simulated clock. Loading a scene runs one frame, which is why many expected values
 * have the form 1 + n. Calls to run without a new frame time or freshInstall continue in the same
 * session.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "ScenarioLab.h"

using lab::ScenarioLab;

namespace {

class ScenarioTimeTest : public ScenarioLab {
protected:
    // Where the lab's wall clock starts.
    static double startUnix() {
        // Must name the same instant as the fixture's clock_, because the tests subtract it from
        // that clock's reading.
        return engine::Clock::simulated(*engine::Clock::parseIso8601("2026-12-22T10:00:00Z")).unixSeconds();
    }
};

TEST_F(ScenarioTimeTest, WaitRunsWholeFramesCoveringTheRealSeconds) {
    struct Row {
        float frameTime;
        const char* seconds;
        int frames;
    };
    // One more frame than S / frame time is a frame too many; one fewer leaves time short.
    const Row rows[] = {
        {1.0f / 60.0f, "1", 60}, {1.0f / 60.0f, "0.5", 30}, {0.1f, "0.5", 5}, {0.1f, "0.05", 1},
        {0.25f, "1", 4},         {0.3f, "1", 4},            {1.0f / 60.0f, "0", 0},
    };
    // The number of frames is the time divided by the frame time, rounded up: 1 s at 0.3 s per
    // frame is 3.33, hence 4. A wait of 0 runs none.
    for (const Row& r : rows) {
        freshInstall();
        const Result res = run(std::string("scene Lab\nwait ") + r.seconds + "\n", r.frameTime);
        ASSERT_EQ(res.exit, 0) << res.err;
        EXPECT_EQ(probe()->frames, 1 + r.frames) << "wait " << r.seconds << " at " << r.frameTime;
    }
    freshInstall();
    // One frame from the scene load, seven from the first command and none from the second make 8.
    ASSERT_EQ(run("scene Lab\nframes 7\nframes 0\n").exit, 0);
    EXPECT_EQ(probe()->frames, 8);
}

TEST_F(ScenarioTimeTest, TheWallClockMovesWithFramesAndJumpsWithClockAdvance) {
    const double start = startUnix();
    // Twenty frames of 0.5 s cover the wait and the scene load adds one more, so the clock moves
    // 10.5 s.
    ASSERT_EQ(run("scene Lab\nwait 10\n", 0.5f).exit, 0);
    EXPECT_DOUBLE_EQ(clock_.unixSeconds() - start, 10.5);

    const uint64_t frames = rt().time().frameCount;
    // The frame time has to be repeated here. The default would start a new session and lose the
    // frame count and the scene that the checks below rely on.
    ASSERT_EQ(run("clock advance 259200\nclock advance -0.5\n", 0.5f).exit, 0);
    EXPECT_DOUBLE_EQ(clock_.unixSeconds() - start, 10.5 + 259200 - 0.5);
    EXPECT_EQ(rt().time().frameCount, frames) << "a clock jump runs no frames";
    EXPECT_EQ(probe()->clockSeconds(), static_cast<int32_t>(start + 10.5 + 259200 - 0.5)) << "the game sees the jump";
}

TEST_F(ScenarioTimeTest, WaitUntilStopsAsSoonAsItHoldsAndCounts) {
    // The wait with a limit of 0 passes because the condition already holds when it is reached.
    // Each wait-until adds one to the passed count, just as expect does.
    const Result r = run(
        "scene Lab\ncall ScnProbe.ArmLater\nwait-until field ScnProbe.armed == true within 1\n"
        "wait-until field ScnProbe.armed == true within 0\nexpect field ScnProbe.armed == true\n");
    ASSERT_EQ(r.exit, 0) << r.err;
    EXPECT_EQ(r.out, "3 passed, 0 failed\n");
    // Armed half a second of game time after the call: about 30 frames, not the whole second.
    EXPECT_GE(probe()->frames, 30);
    EXPECT_LE(probe()->frames, 33);
}

TEST_F(ScenarioTimeTest, WaitUntilFailsAtTheDeadlineWithWhatItSawLast) {
    // Nothing arms the probe, so the wait uses up its limit: 0.2 s at 60 frames per second is 12
    // frames.
    const Result r = run("scene Lab\nwait-until field ScnProbe.armed == true within 0.2\n");
    EXPECT_EQ(r.exit, 1);
    EXPECT_EQ(r.err, "t.scn:2: expected field ScnProbe.armed == true within 0.2 s, got false\n");
    EXPECT_EQ(probe()->frames, 1 + 12);
}

TEST_F(ScenarioTimeTest, WaitUntilWaitsForTargetsToAppearButNotThroughScriptErrors) {
    EXPECT_EQ(run("scene Lab\ncall ScnProbe.SpawnLater\nwait-until active /Spawned true within 1\n").exit, 0);

    freshInstall();
    // A missing target might still appear, so it is tolerated until the deadline. Then it is
    // reported as a script error with status 2, not as an unmet expectation.
    const Result never = run("scene Lab\nwait-until active /Never true within 0.1\n");
    EXPECT_EQ(never.exit, 2);
    EXPECT_EQ(never.err, "t.scn:2: no object /Never in the loaded scenes\n");
    EXPECT_EQ(probe()->frames, 1 + 6) << "it waited the whole 0.1 s";

    freshInstall();
    // The count is an int and can never equal a text, so the error surfaces at once instead of
    // after 5 s.
    const Result wrong = run("scene Lab\nwait-until field ScnProbe.count == \"x\" within 5\n");
    EXPECT_EQ(wrong.exit, 2);
    EXPECT_EQ(probe()->frames, 1) << "a comparison that can never work does not wait";
}

TEST_F(ScenarioTimeTest, PausedGameTimeStandsStillWhileWaitsRunRealTime) {
    const Result r = run(
        "scene Lab\nexpect timescale == 1\ncall ScnProbe.ArmLater\ncall ScnProbe.Pause\nexpect timescale == 0\n"
        "wait 2\nexpect field ScnProbe.armed == false\n");
    ASSERT_EQ(r.exit, 0) << r.err;
    EXPECT_EQ(probe()->frames, 1 + 120);
    // Real time covers all 121 frames, but game time stops after the scene's single frame because
    // the pause follows it directly.
    EXPECT_NEAR(rt().time().unscaledTime, 121.0 / 60.0, 1e-6);
    EXPECT_NEAR(rt().time().time, 1.0 / 60.0, 1e-6);

    // This script continues in the paused session, so the time scale is still 0.
    const Result failed = run("expect timescale > 0\n");
    EXPECT_EQ(failed.exit, 1);
    EXPECT_EQ(failed.err, "t.scn:1: expected timescale > 0, got 0\n");
}

TEST_F(ScenarioTimeTest, RestartQuitsAsTheAppQuitsAndStartsOverTheSameFolderAndClock) {
    // Coins comes back as 40 because it is kept in the store, while CurrentLevel returns to 1 with
    // the new process-wide object. The last expectation is meant to fail: its message shows that
    // the restart leaves no scene loaded. One scene frame plus 59 more make the full second
    // checked on the wall clock.
    const Result before = run(
        "scene Lab\nstore set int kept 7\nset OV_SaveData.Coins 40\nset OV_SaveData.CurrentLevel 5\nframes 59\nrestart\n"
        // The store survived, the quit callbacks ran, the process-wide objects are new.
        "expect store int kept == 7\nexpect store int probe.quit == 2\nexpect field OV_SaveData.Coins == 40\n"
        "expect field OV_SaveData.CurrentLevel == 1\nexpect scene Lab\n");
    EXPECT_EQ(before.exit, 1);
    EXPECT_EQ(before.err, "t.scn:11: expected scene Lab, got no scene\n") << "no scene is loaded after a restart";
    EXPECT_EQ(rt().scenes().find("/Keeper"), nullptr) << "persistent objects went with the old run";
    EXPECT_EQ(rt().time().frameCount, 0u);
    EXPECT_NEAR(clock_.unixSeconds() - startUnix(), 1.0, 1e-6)
        << "the wall clock carried on across the restart";

    const Result missing = run("expect active /Keeper true\n");
    EXPECT_EQ(missing.exit, 2);
    EXPECT_EQ(missing.err, "t.scn:1: no object /Keeper in the loaded scenes\n");
}

}  // namespace

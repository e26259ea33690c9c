#include "engine/platform/firebase/FirebaseApp.h"

#include <gtest/gtest.h>

#include <atomic>
#include <optional>
#include <thread>

#include "support/TestRuntime.h"

using namespace engine;

namespace {

TEST(FirebaseApp, TheCheckContinuesOffTheMainThreadAndItsPostsComeBackToIt) {
    testsupport::TestRuntime run;
    FirebaseApp& app = run.rt().service<FirebaseApp>();
    const std::thread::id main = std::this_thread::get_id();
    std::optional<std::thread::id> continuedOn, cameBackOn;
    std::optional<FirebaseApp::DependencyStatus> status;
    bool hadApp = false;
    app.checkAndFixDependenciesAsync([&](FirebaseApp::DependencyStatus s) {
        continuedOn = std::this_thread::get_id();
        status = s;
        // Read inside the continuation: the instance must already exist when the status is
        // reported, since callers use the app from here.
        hadApp = app.defaultInstance() != nullptr;
        app.setAnalyticsCollectionEnabled(true);
        app.postToMainThread([&] { cameBackOn = std::this_thread::get_id(); });
    });
    // Nothing may run inside the call itself; the continuation needs the run to advance.
    EXPECT_FALSE(continuedOn);
    run.seconds(0.2);
    ASSERT_TRUE(continuedOn);
    EXPECT_NE(*continuedOn, main);
    EXPECT_EQ(status, FirebaseApp::DependencyStatus::Available);
    EXPECT_TRUE(hadApp);
    EXPECT_TRUE(app.analyticsCollectionEnabled());
    // The post was made from the other thread, yet it has to be run by the thread that drives the
    // runtime.
    ASSERT_TRUE(cameBackOn);
    EXPECT_EQ(*cameBackOn, main);
}

TEST(FirebaseApp, MissingDependenciesLeaveTheAppUnset) {
    testsupport::TestRuntime run;
    FirebaseApp& app = run.rt().service<FirebaseApp>();
    // Set before the check starts, so that the check finds the dependencies missing.
    app.setDependencyStatus(FirebaseApp::DependencyStatus::UnavailableMissing);
    std::optional<FirebaseApp::DependencyStatus> status;
    app.checkAndFixDependenciesAsync([&](FirebaseApp::DependencyStatus s) { status = s; });
    run.seconds(0.2);
    EXPECT_EQ(status, FirebaseApp::DependencyStatus::UnavailableMissing);
    EXPECT_EQ(app.defaultInstance(), nullptr);
}

TEST(FirebaseApp, ACheckStillUnderWayWhenTheAppQuitsNeverReports) {
    // Atomic because the continuation may run on another thread, and declared outside the block so
    // that it outlives the runtime that could still write to it.
    std::atomic<bool> continued{false};
    {
        testsupport::TestRuntime run;
        run.rt().service<FirebaseApp>().checkAndFixDependenciesAsync([&](FirebaseApp::DependencyStatus) { continued = true; });
        // One frame leaves the check unfinished. The runtime is then destroyed, and that must
        // cancel the report.
        run.frames(1);
    }
    EXPECT_FALSE(continued.load());
}

TEST(FirebaseApp, ADelayedPostRunsOnceItsRealTimeHasPassedEvenWhilePaused) {
    testsupport::TestRuntime run;
    FirebaseApp& app = run.rt().service<FirebaseApp>();
    run.rt().time().timeScale = 0.0f;
    int runs = 0;
    app.postToMainThread([&] { ++runs; }, 0.5);
    run.seconds(0.45);
    // The delay of 0.5 counts real seconds: no run after 0.45 and one after about 0.55, although
    // game time stands still.
    EXPECT_EQ(runs, 0);
    run.seconds(0.1);
    EXPECT_EQ(runs, 1);
}

}  // namespace

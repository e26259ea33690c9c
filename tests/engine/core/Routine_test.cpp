/*
 * Drives routines, coroutines that a component starts and the runtime resumes frame by frame, and
 * checks the exact order of their steps. Small routines push words into a shared trace and hold a
 * FrameGuard that notes when their frame is freed. The tests start them on the owner component,
 * advance time with frames() or rt.tick(), and compare what take() hands back. Because take() also
 * empties the trace, an expectation covers only what happened since the take() before it.
 */
#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "CoreFixture.h"
#include "LogCapture.h"
#include "engine/core/Routine.h"

using namespace engine;
using coretest::FrameGuard;
using coretest::Scripted;
using coretest::Trace;

namespace {

// Apart from NextFrame, these are waits already satisfied when they begin, the cases most likely
// to resume too early.
enum class WaitKind { NextFrame, ZeroSeconds, NegativeSeconds, ZeroRealSeconds, UntilTrue, WhileFalse };

// The body runs up to its wait inside startRoutine, so "before" shows the start and "after" shows
// the frame that resumed it.
Routine waitOnce(Trace* trace, WaitKind kind) {
    trace->push_back("before");
    switch (kind) {
        case WaitKind::NextFrame: co_await NextFrame{}; break;
        case WaitKind::ZeroSeconds: co_await WaitSeconds{0.0f}; break;
        case WaitKind::NegativeSeconds: co_await WaitSeconds{-1.0f}; break;
        case WaitKind::ZeroRealSeconds: co_await WaitRealSeconds{0.0f}; break;
        case WaitKind::UntilTrue: co_await WaitUntil{[] { return true; }}; break;
        case WaitKind::WhileFalse: co_await WaitWhile{[] { return false; }}; break;
    }
    trace->push_back("after");
}

Routine waitGameSeconds(Trace* trace, float seconds) {
    co_await WaitSeconds{seconds};
    trace->push_back("after");
}

// With frames at 0 the loop never suspends and the body runs straight to its end. The guard is
// declared first, so it is destroyed last and "child freed" follows "child ends".
Routine child(Trace* trace, int frames) {
    FrameGuard guard{trace, "child freed"};
    trace->push_back("child begins");
    for (int i = 0; i < frames; ++i) co_await NextFrame{};
    trace->push_back("child ends");
}

Routine parent(Trace* trace, int childFrames) {
    FrameGuard guard{trace, "parent freed"};
    trace->push_back("parent begins");
    // The child's frame is freed before the parent runs on, which is why traces show "child freed"
    // ahead of "parent resumes".
    co_await child(trace, childFrames);
    trace->push_back("parent resumes");
    co_await NextFrame{};
    trace->push_back("parent ends");
}

// The name is taken by value because the coroutine outlives the call that created it, and a
// reference to a temporary would dangle after the first wait. The loop has no end, so "freed"
// appears only when the routine is stopped or torn down.
Routine ticker(Trace* trace, std::string name) {
    FrameGuard guard{trace, name + " freed"};
    for (;;) {
        co_await NextFrame{};
        trace->push_back(name);
    }
}

// The stop comes while this routine's own body is executing, so its frame cannot be destroyed on
// the spot. It is freed at the next co_await, and the last push must not be reached.
Routine stopsAllFromInside(Component* self, Trace* trace) {
    FrameGuard guard{trace, "self freed"};
    co_await NextFrame{};
    trace->push_back("stopping");
    self->stopAllRoutines();
    trace->push_back("runs on to its next wait");
    co_await NextFrame{};
    trace->push_back("resumed after stop");
}

// The handle comes by pointer since it exists only once startRoutine has returned. The first wait
// gives the caller time to assign it before it is read here.
Routine stopsOwnHandle(Component* self, const RoutineHandle* own, Trace* trace) {
    FrameGuard guard{trace, "self freed"};
    co_await NextFrame{};
    self->stopRoutine(*own);
    trace->push_back("runs on to its next wait");
    co_await NextFrame{};
    trace->push_back("resumed after stop");
}

Routine throwsAfterAFrame(Trace* trace) {
    FrameGuard guard{trace, "thrower freed"};
    co_await NextFrame{};
    throw std::runtime_error("routine broke");
}

// The child's exception does not travel through co_await: it is logged, the child ends, and this
// routine resumes as if the child had finished.
Routine awaitsThrowingChild(Trace* trace) {
    co_await throwsAfterAFrame(trace);
    trace->push_back("parent goes on");
}

Routine waitsOn(Trace* trace, std::function<bool()> condition, bool until) {
    if (until) {
        co_await WaitUntil{std::move(condition)};
    } else {
        co_await WaitWhile{std::move(condition)};
    }
    trace->push_back("condition met");
}

Routine waitsOnOwningCondition(Trace* trace, std::string name) {
    // Built on a line of its own: the capture owns a copy of the name.
    std::function<bool()> ready = [name] { return !name.empty(); };
    co_await WaitUntil{std::move(ready)};
    trace->push_back(name);
}

// The tickers are started before this routine's first wait, so all n starts are nested inside the
// startRoutine call that began it.
Routine spawnsMany(Component* self, Trace* trace, int n) {
    for (int i = 0; i < n; ++i) self->startRoutine(ticker(trace, "t" + std::to_string(i)));
    co_await NextFrame{};
    trace->push_back("spawner resumed");
}

class RoutineTest : public coretest::CoreFixture {
protected:
    Scripted* owner = nullptr;
    void SetUp() override {
        owner = make("Owner")->addComponent<Scripted>();
        // One frame goes by first, so the tests begin with an owner that has already been through
        // a frame.
        frames(1);
    }
};

}  // namespace

TEST_F(RoutineTest, EveryWaitResumesInALaterFrameNeverTheOneItBeganIn) {
    struct Case {
        const char* name;
        WaitKind kind;
    };
    const Case cases[] = {
        {"next frame", WaitKind::NextFrame},
        {"zero game seconds", WaitKind::ZeroSeconds},
        {"negative game seconds", WaitKind::NegativeSeconds},
        {"zero real seconds", WaitKind::ZeroRealSeconds},
        {"until already true", WaitKind::UntilTrue},
        {"while already false", WaitKind::WhileFalse},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Started from update: the routine stage of that same frame must not resume it.
        bool pending = true;
        // Captures loop locals by reference, so it must be replaced or cleared before it can run
        // in a later round; `pending` keeps the second tick from starting another routine.
        owner->onUpdate = [&](Scripted& s) {
            if (!pending) return;
            pending = false;
            s.startRoutine(waitOnce(&trace, c.kind));
        };
        rt.tick(1.0f / 60.0f);
        EXPECT_EQ(take(), (Trace{"before"}));
        rt.tick(1.0f / 60.0f);
        EXPECT_EQ(take(), (Trace{"after"}));
    }
    owner->onUpdate = nullptr;
}

TEST_F(RoutineTest, WaitSecondsCountsGameTime) {
    owner->startRoutine(waitGameSeconds(&trace, 0.5f));
    for (int i = 0; i < 4; ++i) rt.tick(0.1f);
    EXPECT_EQ(take(), Trace{});
    rt.tick(0.1f);
    EXPECT_EQ(take(), (Trace{"after"}));
}

TEST_F(RoutineTest, WaitUntilAndWaitWhileAreFirstCheckedNextFrame) {
    for (bool until : {true, false}) {
        SCOPED_TRACE(until ? "until" : "while");
        int checks = 0;
        bool met = false;
        owner->startRoutine(waitsOn(
            &trace,
            [&] {
                ++checks;
                // The two waits need opposite answers: WaitUntil holds while this is false,
                // WaitWhile while it is true. Either way, setting `met` ends the wait.
                return until ? met : !met;
            },
            until));
        EXPECT_EQ(checks, 0);
        frames(2);
        EXPECT_EQ(checks, 2);
        EXPECT_EQ(take(), Trace{});
        met = true;
        frames(1);
        EXPECT_EQ(take(), (Trace{"condition met"}));
        // The check that found the condition met was the third. Another frame must not add a
        // fourth, since a finished wait is not asked again.
        frames(1);
        EXPECT_EQ(checks, 3);
    }
}

// Covers both ways a held condition is released: the first routine finishes its wait, the second
// is stopped in the middle of it. Names of 64 characters are too long for the usual small-string
// buffer, so each capture owns heap memory and a double free would do real harm.
TEST_F(RoutineTest, ConditionOwningItsCapturesIsFreedOnce) {
    owner->startRoutine(waitsOnOwningCondition(&trace, std::string(64, 'n')));
    const RoutineHandle pending = owner->startRoutine(waitsOnOwningCondition(&trace, std::string(64, 'p')));
    owner->stopRoutine(pending);  // freed while suspended on the condition
    frames(1);
    EXPECT_EQ(take(), (Trace{std::string(64, 'n')}));
}

// The child waits twice, so frame one shows nothing. In frame two it ends and the parent resumes
// within that same frame, then stops at its own NextFrame, which frame three completes.
TEST_F(RoutineTest, NestedRoutineResumesItsParentWhenItEnds) {
    owner->startRoutine(parent(&trace, 2));
    EXPECT_EQ(take(), (Trace{"parent begins", "child begins"}));
    frames(1);
    EXPECT_EQ(take(), Trace{});
    frames(1);
    EXPECT_EQ(take(), (Trace{"child ends", "child freed", "parent resumes"}));
    frames(1);
    EXPECT_EQ(take(), (Trace{"parent ends", "parent freed"}));
    EXPECT_EQ(rt.routines().count(), 0u);
}

TEST_F(RoutineTest, ChildThatNeverWaitsResumesItsParentAtOnce) {
    owner->startRoutine(parent(&trace, 0));
    EXPECT_EQ(take(), (Trace{"parent begins", "child begins", "child ends", "child freed", "parent resumes"}));
}

// A hundred child frames keep the child suspended when the stop comes. The entries are searched
// for one by one, so the order in which the two frames are freed is left open.
TEST_F(RoutineTest, StoppingAParentStopsTheChildItAwaits) {
    const RoutineHandle h = owner->startRoutine(parent(&trace, 100));
    frames(2);
    take();
    owner->stopRoutine(h);
    const Trace stopped = take();
    EXPECT_NE(std::find(stopped.begin(), stopped.end(), "child freed"), stopped.end());
    EXPECT_NE(std::find(stopped.begin(), stopped.end(), "parent freed"), stopped.end());
    EXPECT_EQ(std::find(stopped.begin(), stopped.end(), "parent resumes"), stopped.end());
    frames(2);
    EXPECT_EQ(take(), Trace{});
    EXPECT_EQ(rt.routines().count(), 0u);
}

// In the first frame the routines resume in the order they were started. The sibling, already
// suspended, is freed during the stop call, while the caller lasts until its next wait. Frames two
// and three then hold only "other".
TEST_F(RoutineTest, StopAllFromInsideARoutineRunsItOnlyToItsNextWait) {
    auto* other = make("Other")->addComponent<Scripted>();
    other->startRoutine(ticker(&trace, "other"));
    owner->startRoutine(ticker(&trace, "sibling"));
    owner->startRoutine(stopsAllFromInside(owner, &trace));
    frames(3);
    EXPECT_EQ(take(), (Trace{"other", "sibling", "stopping", "sibling freed", "runs on to its next wait", "self freed",
                             "other", "other"}))
        << "another component's routine goes on";
}

// Unlike stopping all, this leaves the sibling alone, so it ticks in each of the three frames.
TEST_F(RoutineTest, StopRoutineOfItsOwnHandleRunsItOnlyToItsNextWait) {
    owner->startRoutine(ticker(&trace, "sibling"));
    RoutineHandle own;
    own = owner->startRoutine(stopsOwnHandle(owner, &own, &trace));
    frames(3);
    EXPECT_EQ(take(), (Trace{"sibling", "runs on to its next wait", "self freed", "sibling", "sibling"}));
}

// The routine that awaits the thrower starts last, so its child throws after "healthy" has ticked.
// By the second frame only the ticker is left.
TEST_F(RoutineTest, ExceptionIsLoggedAndStopsOnlyThatRoutine) {
    coretest::LogCapture logs;
    owner->startRoutine(throwsAfterAFrame(&trace));
    owner->startRoutine(ticker(&trace, "healthy"));
    owner->startRoutine(awaitsThrowingChild(&trace));
    frames(1);
    EXPECT_EQ(take(), (Trace{"thrower freed", "healthy", "thrower freed", "parent goes on"}));
    EXPECT_TRUE(logs.has(spdlog::level::err, "routine broke"));
    frames(1);
    EXPECT_EQ(take(), (Trace{"healthy"}));
}

// Here the throw comes from the condition, not from the routine's body. The waiting routine must
// end without "condition met", and the exception must not escape the frame.
TEST_F(RoutineTest, ThrowingWaitConditionIsLoggedAndStopsOnlyThatRoutine) {
    coretest::LogCapture logs;
    for (bool until : {true, false}) {
        owner->startRoutine(waitsOn(
            &trace, []() -> bool { throw std::runtime_error("condition broke"); }, until));
    }
    owner->startRoutine(ticker(&trace, "healthy"));
    EXPECT_NO_THROW(frames(1));
    EXPECT_EQ(take(), (Trace{"healthy"}));
    EXPECT_TRUE(logs.has(spdlog::level::err, "condition broke"));
    frames(1);
    EXPECT_EQ(take(), (Trace{"healthy"}));
    owner->stopAllRoutines();
}

// The trace stays empty, without even "child freed": the refused body never began, so its guard
// was never made.
TEST_F(RoutineTest, RoutineRefusedOnHiddenObjectNeverRuns) {
    coretest::LogCapture logs;
    owner->gameObject()->setActive(false);
    const RoutineHandle h = owner->startRoutine(child(&trace, 1));
    EXPECT_FALSE(h);
    frames(1);
    EXPECT_EQ(take(), Trace{});
    EXPECT_TRUE(logs.has(spdlog::level::warn, "not active"));
}

// With 200 starts nested in one, any container that grows as routines are added is put to the
// test. Checking the first and last names for exactly one entry catches both lost routines and
// ones resumed twice.
TEST_F(RoutineTest, RoutinesStartedFromARoutineAllRun) {
    owner->startRoutine(spawnsMany(owner, &trace, 200));
    frames(1);
    const Trace t = take();
    EXPECT_EQ(std::count(t.begin(), t.end(), "spawner resumed"), 1);
    EXPECT_EQ(std::count(t.begin(), t.end(), "t0"), 1);
    EXPECT_EQ(std::count(t.begin(), t.end(), "t199"), 1);
    owner->stopAllRoutines();
    const Trace freed = take();
    EXPECT_EQ(std::count(freed.begin(), freed.end(), "t199 freed"), 1);
    EXPECT_EQ(rt.routines().count(), 0u);
}

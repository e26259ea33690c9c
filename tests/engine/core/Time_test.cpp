/*
 * Checks how frame time becomes game time, physics steps and real time. The tests feed frames of
 * known length to a runtime and read the results through the static Time functions, through a
 * component that counts its steps, and through routines that wait on either clock. The time scale
 * affects game time and physics only; real time and the simulated wall clock keep moving at zero
 * scale.
 */
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "CoreFixture.h"
#include "engine/core/Routine.h"

using namespace engine;
using coretest::Trace;

namespace {

// Counts physics steps and adds up the frame time it is shown.
class Stepper : public Component {
public:
    int steps = 0;
    double seen = 0.0;
    float stepDelta = 0.0f;
    void fixedUpdate() override {
        ++steps;
        // Keeps the delta as seen from inside a step, where it must be the step length and not the
        // frame length.
        stepDelta = Time::deltaTime();
    }
    void update() override { seen += Time::deltaTime(); }
};

// The parameters are stored in the coroutine and survive the wait, but the trace behind the
// pointer must outlive the routine.
Routine waitGame(Trace* trace, float s) {
    co_await WaitSeconds{s};
    trace->push_back("game wait over");
}

Routine waitReal(Trace* trace, float s) {
    co_await WaitRealSeconds{s};
    trace->push_back("real wait over");
}

class TimeTest : public coretest::CoreFixture {
protected:
    Stepper* stepper = nullptr;
    void SetUp() override {
        stepper = make("Stepper")->addComponent<Stepper>();
        rt.tick(0.0f);  // start it without advancing time
    }
};

}  // namespace

TEST_F(TimeTest, PhysicsStepsFollowAccumulatedGameTime) {
    struct Case {
        const char* name;
        float frame;
        float scale;
        int frames;
        int steps;
    };
    // The step is 0.02 seconds, and only whole steps run. One frame of 0.05 gives 2 steps with
    // 0.01 left over; three of 0.01 add up to 0.03 and give 1; sixty frames at double speed cover
    // 2 seconds and give 100. The stalled frame is cut to a third of a second, and 0.333 / 0.02 is
    // 16.7, so 16 steps run.
    const Case cases[] = {
        {"60 fps for a second", 1.0f / 60.0f, 1.0f, 60, 50},
        {"one long frame", 0.05f, 1.0f, 1, 2},
        {"short frames add up", 0.01f, 1.0f, 3, 1},
        {"double speed", 1.0f / 60.0f, 2.0f, 60, 100},
        {"half speed", 1.0f / 60.0f, 0.5f, 60, 25},
        {"a stalled frame counts as a third of a second", 1.0f, 1.0f, 1, 16},
        {"paused", 1.0f / 60.0f, 0.0f, 60, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Runtime fresh(clock, 1);  // an empty accumulator for every case
        fresh.scenes().resetActive("Case");
        auto* s = GameObject::create("S")->addComponent<Stepper>();
        // Starts the component without adding time, so the count begins from an empty accumulator.
        fresh.tick(0.0f);
        Time::setTimeScale(c.scale);
        for (int i = 0; i < c.frames; ++i) fresh.tick(c.frame);
        EXPECT_EQ(s->steps, c.steps);
        if (c.steps > 0) {
            EXPECT_FLOAT_EQ(s->stepDelta, 0.02f) << "deltaTime inside a step is the step";
        }
    }
}

TEST_F(TimeTest, TimeScaleZeroFreezesGameTimeButNotRealTime) {
    frames(10);
    const double gameBefore = Time::time();
    const double realBefore = Time::unscaledTime();
    const int stepsBefore = stepper->steps;
    stepper->startRoutine(waitGame(&trace, 0.5f));
    stepper->startRoutine(waitReal(&trace, 0.5f));
    // Drops what the first ten frames added, so the sum covers only the pause and the wait after
    // it.
    stepper->seen = 0.0;

    Time::setTimeScale(0.0f);
    frames(60);
    // Exact comparison is right here: a frozen clock adds nothing, so no rounding can creep in.
    EXPECT_EQ(Time::time(), gameBefore);
    EXPECT_EQ(stepper->steps, stepsBefore);
    EXPECT_EQ(stepper->seen, 0.0);
    EXPECT_EQ(Time::deltaTime(), 0.0f);
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 1.0f / 60.0f);
    EXPECT_NEAR(Time::unscaledTime() - realBefore, 1.0, 1e-4);
    // Sixty frames are one real second, enough for the half-second real wait. The game wait has
    // not advanced at all and still needs its full 0.5 seconds afterwards.
    EXPECT_EQ(take(), (Trace{"real wait over"}));

    Time::setTimeScale(1.0f);
    runUntil(gameBefore + 0.5);
    EXPECT_EQ(take(), (Trace{"game wait over"}));
    // runUntil stops on a frame boundary, so the sum may be off by up to one frame.
    EXPECT_NEAR(stepper->seen, 0.5, 1.0 / 60.0);
}

TEST_F(TimeTest, NegativeOrNaNTimeInputsCountAsZero) {
    const double before = Time::time();
    for (float bad : {-0.5f, std::numeric_limits<float>::quiet_NaN()}) {
        SCOPED_TRACE(bad);
        rt.tick(bad);
        EXPECT_EQ(Time::deltaTime(), 0.0f);
        EXPECT_EQ(Time::time(), before);
        // A NaN added once would stay in the running total for good, so the real clock is checked
        // too.
        EXPECT_FALSE(std::isnan(Time::unscaledTime()));
        Time::setTimeScale(bad);
        EXPECT_EQ(Time::timeScale(), 0.0f);
        Time::setTimeScale(1.0f);
    }
}

TEST_F(TimeTest, SimulatedWallClockMovesWithRealFrameTime) {
    const double before = clock.unixSeconds();
    Time::setTimeScale(0.0f);
    frames(120);
    // 120 frames of 1/60 second make 2 seconds, even with game time stopped.
    EXPECT_NEAR(clock.unixSeconds() - before, 2.0, 1e-3);
}

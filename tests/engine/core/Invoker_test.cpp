/*
 * Tests delayed and repeating calls of operations that a component registers by name, here mainly
 * "Beat", which counts its runs in beats. A call is scheduled on a component and runs during a
 * tick once game time has reached its due time. The tests therefore schedule, move time on with
 * frames or runUntil, and then read beats or ask isInvoking.
 */
#include <gtest/gtest.h>

#include "CoreFixture.h"
#include "LogCapture.h"

using namespace engine;
using coretest::Scripted;

namespace {

class InvokerTest : public coretest::CoreFixture {
protected:
    Scripted* target = nullptr;
    void SetUp() override {
        target = make("Target")->addComponent<Scripted>();
        frames(1);
    }
};

}  // namespace

TEST_F(InvokerTest, RepeatingCadenceDoesNotDriftWithTheFrameTime) {
    struct Case {
        float frame;
        float delay;
        float rate;
        double seconds;
        int calls;
    };
    // A call is due at delay + k * rate; frames that straddle a due time must not push
    // the following ones later, and a frame spanning several periods makes up for them.
    const Case cases[] = {
        {1.0f / 60.0f, 0.0f, 1.0f, 10.0, 11}, {0.07f, 0.0f, 1.0f, 10.0, 11},   {1.0f / 60.0f, 1.0f, 1.0f, 10.0, 10},
        {0.07f, 1.0f, 1.0f, 10.0, 10},        {0.07f, 0.0f, 1.0f, 100.0, 101}, {0.3f, 0.0f, 0.1f, 3.0, 31},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "frame " << c.frame << " delay " << c.delay << " rate " << c.rate << " for "
                                        << c.seconds);
        // Game time runs on from row to row, so each row measures from its own start.
        const double begin = rt.time().time;
        target->beats = 0;
        target->invokeRepeating("Beat", c.delay, c.rate);
        runUntil(begin + c.seconds, c.frame);
        EXPECT_EQ(target->beats, c.calls);
        // Otherwise this row's repetition would add to the next row's count.
        target->cancelInvoke();
    }
}

TEST_F(InvokerTest, OnceFiresAfterItsDelayThenStopsPending) {
    target->invoke("Beat", 0.5f);
    EXPECT_TRUE(target->isInvoking());
    EXPECT_TRUE(target->isInvoking("Beat"));
    EXPECT_FALSE(target->isInvoking("Other"));
    runUntil(0.45);
    EXPECT_EQ(target->beats, 0);
    // runUntil takes absolute game time, and SetUp has already run a frame, so 0.52 leaves some
    // room beyond the delay of 0.5.
    runUntil(0.52);
    EXPECT_EQ(target->beats, 1);
    EXPECT_FALSE(target->isInvoking());
    frames(60);
    EXPECT_EQ(target->beats, 1);
}

TEST_F(InvokerTest, CancelInsideItsOwnHandlerStopsTheRepetition) {
    // beat raises the count before it calls this hook, so the third run sees 3 and cancels itself
    // while still running.
    target->onBeat = [](Scripted& s) {
        if (s.beats == 3) s.cancelInvoke("Beat");
    };
    target->invokeRepeating("Beat", 0.0f, 0.1f);
    runUntil(2.0);
    EXPECT_EQ(target->beats, 3);
    EXPECT_FALSE(target->isInvoking("Beat"));
}

TEST_F(InvokerTest, CancelByNameLeavesOtherOperations) {
    // Sits on the same object as the target, which shows that scheduled calls belong to a
    // component and not to its object.
    coretest::Probe* neighbour = probe(target->gameObject(), "p");
    neighbour->invokeRepeating("Mark", 0.1f, 0.1f);
    target->invokeRepeating("Beat", 0.1f, 0.1f);
    // Scripted registers no "Other", yet the call counts as pending here, because an unknown name
    // is dropped only once frames run.
    target->invokeRepeating("Other", 0.1f, 0.1f);
    target->cancelInvoke("Mark");  // the neighbour's operation of that name is not ours
    EXPECT_TRUE(neighbour->isInvoking("Mark"));
    target->cancelInvoke("Beat");
    EXPECT_FALSE(target->isInvoking("Beat"));
    EXPECT_TRUE(target->isInvoking("Other"));
    target->cancelInvoke();
    EXPECT_FALSE(target->isInvoking());
    EXPECT_TRUE(neighbour->isInvoking());
}

TEST_F(InvokerTest, InvocationsGoOnWhileDisabledOrHiddenAndEndWithDestruction) {
    target->invokeRepeating("Beat", 0.0f, 0.1f);
    target->setEnabled(false);
    runUntil(0.55);
    target->gameObject()->setActive(false);
    runUntil(1.05);
    // Calls due at 0, 0.1, ..., 1.0 after scheduling make 11, the earlier ones while the component
    // is disabled and the later ones while its object is hidden as well.
    EXPECT_EQ(target->beats, 11);
    // Reports the destruction without touching the component; after the frame below, target no
    // longer points to a live one.
    const Ref<Scripted> ref(target);
    rt.destroy(target->gameObject());
    frames(1);
    EXPECT_FALSE(ref);
    EXPECT_EQ(rt.invoker().pending(), 0u);
}

TEST_F(InvokerTest, UnusableOperationIsWarnedAndDropped) {
    coretest::LogCapture logs;
    target->invokeRepeating("NoSuchOperation", 0.0f, 0.1f);
    frames(10);
    EXPECT_TRUE(logs.has(spdlog::level::warn, "NoSuchOperation"));
    EXPECT_FALSE(target->isInvoking());
}

TEST_F(InvokerTest, RepeatingWithoutAPositiveRateRunsOnce) {
    coretest::LogCapture logs;
    // With rate 0 the due times delay + k * rate would all be the same moment, so this is treated
    // as a single call.
    target->invokeRepeating("Beat", 0.0f, 0.0f);
    runUntil(1.0);
    EXPECT_EQ(target->beats, 1);
    EXPECT_TRUE(logs.has(spdlog::level::warn, "positive rate"));
}

TEST_F(InvokerTest, TimeScaleZeroHoldsInvocations) {
    target->invoke("Beat", 0.1f);
    // Game time stands still at scale 0, so runUntil would loop forever here and a fixed number of
    // frames is used. The scale has to be back at 1 before runUntil is called below.
    Time::setTimeScale(0.0f);
    frames(120);
    EXPECT_EQ(target->beats, 0);
    Time::setTimeScale(1.0f);
    runUntil(rt.time().time + 0.11);
    EXPECT_EQ(target->beats, 1);
}

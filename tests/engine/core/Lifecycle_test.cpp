/*
 * Pins down which callbacks a component receives, in what order and in which frame, as objects are
 * created, shown, hidden, disabled and destroyed. Components, hooks and routines append to one
 * shared trace; a test ticks the runtime and compares the whole trace, so an extra or missing call
 * fails as surely as a misplaced one. take() empties the trace between steps, and is often called
 * just to drop the setup's entries. Many expected traces depend on the physics accumulator: a
 * frame of 0.01 fills half a step of 0.02, so "fixed" shows up only in every second such frame.
 */
#include <algorithm>
#include <memory>
#include <stdexcept>

#include <gtest/gtest.h>

#include "CoreFixture.h"
#include "LogCapture.h"
#include "engine/core/Routine.h"

using namespace engine;
using coretest::FrameGuard;
using coretest::Probe;
using coretest::Scripted;
using coretest::Trace;

namespace {

// Only the closing callbacks, for objects whose per-frame calls would clutter a trace.
class Mortal : public Component {
public:
    Mortal(Trace* trace, std::string tag) : trace_(trace), tag_(std::move(tag)) {}
    void onDisable() override { trace_->push_back(tag_ + ".disable"); }
    void onDestroy() override { trace_->push_back(tag_ + ".destroy"); }

private:
    // Not owned, and used without the null check that Probe makes. It must outlive the component;
    // the fixture's trace does, being declared before the runtime.
    Trace* trace_;
    std::string tag_;
};

// `what` is taken by value so that the coroutine frame holds its own copy; a reference to the
// caller's temporary would dangle after the first suspension. The loop has no end, so the routine
// goes on until something stops it.
Routine everyFrame(Trace* trace, std::string what) {
    for (;;) {
        co_await NextFrame{};
        trace->push_back(what);
    }
}

Routine destroySelfThenWait(Component* self, Trace* trace) {
    // Lives in the coroutine frame, so its entry in the trace marks the moment that frame is
    // freed, even if the body never reaches its end.
    FrameGuard guard{trace, "frame freed"};
    co_await NextFrame{};
    // Only marks the object for the end of the frame, so the body runs on to its next co_await.
    // "resumed" must then never be written.
    engine::destroy(self->gameObject());
    trace->push_back("after destroy");
    co_await NextFrame{};
    trace->push_back("resumed");
}

// A frame that runs exactly one physics step.
constexpr float kOneStep = 0.02f;

class LifecycleTest : public coretest::CoreFixture {};

}  // namespace

TEST_F(LifecycleTest, FrameRunsEveryStageInOrder) {
    GameObject* o = make("A");
    Probe* p = probe(o, "a");
    GameObject* victim = make("Victim");
    victim->addComponent<Mortal>(&trace, "v");
    // The handles are kept in an array for the whole test because a hook goes when its handle
    // does.
    const HookHandle hooks[] = {rt.addHook(Runtime::Hook::PhysicsStep, [&](float) { trace.push_back("physics"); }),
                                rt.addHook(Runtime::Hook::BeforeUpdate, [&](float) { trace.push_back("before"); }),
                                rt.addHook(Runtime::Hook::AfterLateUpdate, [&](float) { trace.push_back("after"); })};
    frames(1, 0.01f);  // start, no physics step yet (0.01 of 0.02 accumulated)
    p->startRoutine(everyFrame(&trace, "routine"));
    p->invoke("Mark", 0.0f);
    // Asked for between frames, yet carried out at the end of the next one, which is why the
    // victim's two entries close the trace.
    rt.destroy(victim);
    take();

    rt.tick(0.05f);  // 0.06 accumulated: three steps

    // Each physics step runs fixedUpdate and then its hook, and all three steps finish before the
    // update stage. Invocations and routines come between update and lateUpdate.
    EXPECT_EQ(trace, (Trace{"a.fixed", "physics", "a.fixed", "physics", "a.fixed", "physics", "before", "a.update",
                            "a.invoke", "routine", "a.late", "after", "v.disable", "v.destroy"}));
}

TEST_F(LifecycleTest, AHookRunsWhileItsHandleLivesEvenWhenRemovedMidWalk) {
    std::vector<std::string> ran;
    // Declared ahead of the first hook because that hook's callback captures it by reference. It
    // is still empty then and is filled in below, before any tick.
    HookHandle second;
    HookHandle first = rt.addHook(Runtime::Hook::BeforeUpdate, [&](float) {
        ran.push_back("first");
        second.reset();  // its owner goes during the same walk: it must not run now
    });
    second = rt.addHook(Runtime::Hook::BeforeUpdate, [&](float) { ran.push_back("second"); });
    HookHandle moved = rt.addHook(Runtime::Hook::BeforeUpdate, [&](float) { ran.push_back("moved"); });
    // The registration moves with the handle: the hook still runs, and letting go of the emptied
    // handle would not remove it.
    HookHandle taker = std::move(moved);
    EXPECT_FALSE(moved.active());
    EXPECT_TRUE(taker.active());

    rt.tick(0.01f);
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "moved"}));

    first = HookHandle();  // assigning over a handle lets its hook go
    ran.clear();
    rt.tick(0.01f);
    EXPECT_EQ(ran, (std::vector<std::string>{"moved"}));
    EXPECT_FALSE(first.active());
}

// Uses no fixture, since the runtime has to end in the middle of the test while the handle lives
// on.
TEST(HookHandleTest, AHandleMayOutliveItsRuntime) {
    Clock clock = Clock::simulated(std::chrono::system_clock::from_time_t(1798000000));
    HookHandle late;
    {
        Runtime rt(clock, 1);
        late = rt.addHook(Runtime::Hook::BeforeUpdate, [](float) {});
        EXPECT_TRUE(late.active());
    }
    EXPECT_FALSE(late.active());
    late.reset();  // nothing left to reach: a no-op
}

TEST_F(LifecycleTest, ShownComponentAwakesAndEnablesAtOnceAndStartsBeforeItsFirstUpdate) {
    probe(make("A"), "a");
    EXPECT_EQ(take(), (Trace{"a.awake", "a.enable"}));
    rt.tick(0.01f);
    EXPECT_EQ(take(), (Trace{"a.start", "a.update", "a.late"}));
    rt.tick(0.01f);
    // The two frames add up to 0.01 + 0.01 = 0.02, one physics step, so fixedUpdate appears here
    // and not in the first frame.
    EXPECT_EQ(take(), (Trace{"a.fixed", "a.update", "a.late"}));
}

TEST_F(LifecycleTest, ComponentCreatedDuringUpdateStartsNextFrame) {
    auto* spawner = make("Spawner")->addComponent<Scripted>();
    spawner->onUpdate = [&](Scripted& s) {
        // The counter limits this to one spawn; without it the second frame would add another
        // component and more entries.
        if (s.beats++ == 0) probe(make("Late"), "late");
    };
    frames(1, 0.01f);
    // Waking and enabling happen inside addComponent, but the running frame gives the newcomer
    // neither start nor update.
    EXPECT_EQ(take(), (Trace{"late.awake", "late.enable"}));
    frames(1, 0.01f);
    EXPECT_EQ(take(), (Trace{"late.start", "late.fixed", "late.update", "late.late"}));
}

TEST_F(LifecycleTest, HiddenComponentGetsNothingUntilShown) {
    struct Case {
        const char* name;
        bool hideParent;
    };
    for (const Case& c : {Case{"hidden itself", false}, Case{"under a hidden parent", true}}) {
        SCOPED_TRACE(c.name);
        GameObject* parent = make("Parent");
        GameObject* o = make("A", parent);
        GameObject* hidden = c.hideParent ? parent : o;
        hidden->setActive(false);
        probe(o, "a");
        // Each of these frames holds a full physics step, so a fixedUpdate that reached a hidden
        // component would show up too.
        frames(2, kOneStep);
        EXPECT_EQ(take(), Trace{});

        hidden->setActive(true);
        EXPECT_EQ(take(), (Trace{"a.awake", "a.enable"}));
        rt.tick(kOneStep);
        EXPECT_EQ(take(), (Trace{"a.start", "a.fixed", "a.update", "a.late"}));
        rt.destroy(parent);
        frames(1, kOneStep);
        // Destruction waits for the end of the frame, so the doomed component still gets one
        // complete round of callbacks.
        EXPECT_EQ(take(), (Trace{"a.fixed", "a.update", "a.late", "a.disable", "a.destroy"}));
    }
}

TEST_F(LifecycleTest, DisabledDuringFrameGetsOnDisableAtOnceThenOnlyOnEnableWhenBack) {
    GameObject* o = make("A");
    // Being first, it disables the probe after the probe's fixedUpdate but before its update, so
    // both update and lateUpdate drop out of that frame.
    auto* disabler = o->addComponent<Scripted>();  // first in the update order
    Probe* p = probe(o, "a");
    frames(1, 0.01f);
    disabler->onUpdate = [&](Scripted&) {
        p->setEnabled(false);
        trace.push_back("disabled");
    };
    take();
    rt.tick(0.01f);
    EXPECT_EQ(take(), (Trace{"a.fixed", "a.disable", "disabled"}));

    // Without this the next frame would disable the probe again.
    disabler->onUpdate = nullptr;
    p->setEnabled(true);
    EXPECT_EQ(take(), (Trace{"a.enable"}));
    rt.tick(0.01f);
    // No second awake or start. There is no "fixed" either: 0.03 has passed, one step used 0.02 of
    // it, and 0.01 is left over.
    EXPECT_EQ(take(), (Trace{"a.update", "a.late"}));
}

TEST_F(LifecycleTest, ComponentNeverEnabledStartsOnlyWhenFirstEnabled) {
    GameObject* o = make("A");
    // Hidden first, because adding to a shown object would awake and enable the probe before it
    // could be disabled.
    o->setActive(false);
    Probe* p = probe(o, "a");
    p->setEnabled(false);
    o->setActive(true);
    frames(3, 0.01f);
    // Showing the object wakes even a disabled component; enable and start wait until it is
    // enabled.
    EXPECT_EQ(take(), (Trace{"a.awake"}));

    p->setEnabled(true);
    rt.tick(0.01f);
    EXPECT_EQ(take(), (Trace{"a.enable", "a.start", "a.fixed", "a.update", "a.late"}));
}

TEST_F(LifecycleTest, ComponentEnabledByAnEarlierAwakeStillAwakesBeforeItsOnEnable) {
    GameObject* o = make("A");
    o->setActive(false);
    auto* first = o->addComponent<Scripted>();
    Probe* second = probe(o, "b");
    second->setEnabled(false);
    // Runs while the object is being shown, when the second component is enabled but has not had
    // its own awake yet. Its awake must still come first, and neither callback may come twice.
    first->onAwake = [&](Scripted&) { second->setEnabled(true); };
    o->setActive(true);
    EXPECT_EQ(take(), (Trace{"b.awake", "b.enable"}));
}

TEST_F(LifecycleTest, DestroyTakesEffectAtTheEndOfTheFrame) {
    GameObject* o = make("A");
    Probe* p = probe(o, "a");
    auto* killer = make("Killer")->addComponent<Scripted>();
    frames(1, 0.01f);
    const ObjRef obj(o);
    const Ref<Probe> comp(p);
    bool seenDuringFrame = false;
    killer->onUpdate = [&](Scripted&) {
        engine::destroy(o);
        // Read after the destroy call: both references stay valid until the frame ends and turn
        // false only with the real removal.
        seenDuringFrame = obj && comp;
    };
    take();
    rt.tick(0.01f);
    EXPECT_TRUE(seenDuringFrame);
    EXPECT_EQ(take(), (Trace{"a.fixed", "a.update", "a.late", "a.disable", "a.destroy"}));
    EXPECT_FALSE(obj);
    EXPECT_FALSE(comp);
    EXPECT_EQ(rt.scenes().find("A"), nullptr);
}

TEST_F(LifecycleTest, DestroyedFromItsOwnRoutineStopsTheRoutineAndFreesItsFrame) {
    Probe* p = probe(make("A"), "a");
    frames(1, 0.01f);
    const Ref<Probe> ref(p);
    take();
    p->startRoutine(destroySelfThenWait(p, &trace));
    rt.tick(0.01f);
    // The routine's frame is freed before onDisable and onDestroy run, so no routine of the
    // component is left by the time it closes.
    EXPECT_EQ(take(),
              (Trace{"a.fixed", "a.update", "after destroy", "a.late", "frame freed", "a.disable", "a.destroy"}));
    EXPECT_FALSE(ref);
    frames(3);
    EXPECT_EQ(take(), Trace{});
    EXPECT_EQ(rt.routines().count(), 0u);
}

TEST_F(LifecycleTest, DestroyingAnObjectClosesParentThenChildren) {
    GameObject* parent = make("P");
    parent->addComponent<Mortal>(&trace, "p");
    make("C", parent)->addComponent<Mortal>(&trace, "c");
    GameObject* hidden = make("H", parent);
    // Hidden before the component is added, so that component never awakes and therefore gets no
    // closing callbacks.
    hidden->setActive(false);
    hidden->addComponent<Mortal>(&trace, "never-awake");
    rt.destroy(parent);
    rt.tick(0.01f);
    // The whole tree is disabled first, parent before child, and only then destroyed in the same
    // order. An onDestroy can rely on the tree being disabled already.
    EXPECT_EQ(take(), (Trace{"p.disable", "c.disable", "p.destroy", "c.destroy"}));
}

TEST_F(LifecycleTest, DestroyingAComponentLeavesItsObject) {
    GameObject* o = make("A");
    Probe* p = probe(o, "a");
    Probe* other = probe(o, "b");
    frames(1, 0.01f);
    take();
    rt.destroy(p);
    rt.tick(0.01f);
    // Each stage goes through all components before the next stage begins, so the two probes
    // alternate. The one being destroyed takes part up to the end of the frame.
    EXPECT_EQ(take(), (Trace{"a.fixed", "b.fixed", "a.update", "b.update", "a.late", "b.late", "a.disable",
                             "a.destroy"}));
    EXPECT_EQ(o->getComponent<Probe>(), other);
    rt.tick(0.01f);
    EXPECT_EQ(take(), (Trace{"b.update", "b.late"}));
}

TEST_F(LifecycleTest, ObjectsDestroyedInOnDestroyGoInTheSamePass) {
    GameObject* second = make("Second");
    second->addComponent<Mortal>(&trace, "second");
    auto* first = make("First")->addComponent<Scripted>();
    first->onDestroyed = [&](Scripted&) {
        trace.push_back("first.destroy");
        // Called while the end-of-frame pass is already running. One tick has to be enough, so the
        // pass must also pick up what is added to it on the way.
        engine::destroy(second);
    };
    const ObjRef secondRef(second);
    rt.destroy(first->gameObject());
    rt.tick(0.01f);
    EXPECT_EQ(take(), (Trace{"first.destroy", "second.disable", "second.destroy"}));
    EXPECT_FALSE(secondRef);
}

TEST_F(LifecycleTest, WhatOnDestroyAddsToItsDyingObjectIsTornDownWithIt) {
    GameObject* o = make("A");
    auto* s = o->addComponent<Scripted>();
    s->onDestroyed = [&](Scripted& self) {
        // Adds to the very lists the teardown is walking.
        self.gameObject()->addComponent<Mortal>(&trace, "added");
        make("Child", self.gameObject())->addComponent<Mortal>(&trace, "child");
    };
    rt.destroy(o);
    rt.tick(0.01f);
    // Gives anything that escaped the teardown two more frames in which to write to the trace.
    frames(2);
    EXPECT_EQ(take(), Trace{}) << "hidden by the teardown, they never came to life";
    // Passing true includes hidden objects, so this shows the added components are gone and not
    // merely inactive.
    EXPECT_EQ(rt.findObjectOfType<Mortal>(true), nullptr);
    EXPECT_EQ(rt.liveComponents().size(), 0u);
}

TEST_F(LifecycleTest, HidingAParentDisablesEachActiveDescendantOnce) {
    GameObject* parent = make("P");
    parent->addComponent<Mortal>(&trace, "p");
    GameObject* child = make("C", parent);
    child->addComponent<Mortal>(&trace, "c");
    GameObject* grandchild = make("G", child);
    grandchild->addComponent<Mortal>(&trace, "g");
    GameObject* hiddenChild = make("H", parent);
    hiddenChild->addComponent<Mortal>(&trace, "h");
    // Writes its own "h.disable", which the take() below drops; hiding the parent must not send it
    // a second time.
    hiddenChild->setActive(false);
    take();

    parent->setActive(false);
    EXPECT_EQ(take(), (Trace{"p.disable", "c.disable", "g.disable"}));
    EXPECT_TRUE(child->activeSelf());
    EXPECT_FALSE(child->activeInHierarchy());
    // Clears the child's own flag. Showing the parent later therefore leaves the child and
    // grandchild hidden.
    child->setActive(false);  // already hidden through its parent
    EXPECT_EQ(take(), Trace{});
    parent->setActive(true);
    EXPECT_FALSE(grandchild->activeInHierarchy());
    EXPECT_EQ(take(), Trace{});
}

TEST_F(LifecycleTest, HidingStopsRoutinesButNotInvocations) {
    GameObject* o = make("A");
    Probe* p = probe(o, "a");
    frames(1, 0.01f);
    p->startRoutine(everyFrame(&trace, "routine"));
    // Due at 0.005, 0.015 and 0.025, so each 0.01 frame holds one call. The half-frame offset
    // keeps rounding from pushing a call into a neighbouring frame.
    p->invokeRepeating("Mark", 0.005f, 0.01f);
    o->setActive(false);
    take();
    frames(3, 0.01f);
    EXPECT_EQ(take(), (Trace{"a.invoke", "a.invoke", "a.invoke"}));
    EXPECT_TRUE(p->isInvoking("Mark"));
    o->setActive(true);
    frames(3, 0.01f);
    const Trace shown = take();
    // Hiding ends a routine for good; showing the object again does not resume it.
    EXPECT_EQ(std::count(shown.begin(), shown.end(), "routine"), 0);
    EXPECT_EQ(std::count(shown.begin(), shown.end(), "a.invoke"), 3);
}

TEST_F(LifecycleTest, ThrowingCallbackIsLoggedAndTheFrameGoesOn) {
    coretest::LogCapture logs;
    // Made before the good component, so it updates first and an exception that escaped would cost
    // the good one its update.
    auto* bad = make("Bad")->addComponent<Scripted>();
    bad->onUpdate = [](Scripted&) { throw std::runtime_error("broken update"); };
    bad->onAwake = [](Scripted&) { throw std::runtime_error("broken awake"); };
    probe(make("Good"), "good");
    take();
    rt.tick(0.01f);
    EXPECT_EQ(take(), (Trace{"good.start", "good.update", "good.late"}));
    EXPECT_TRUE(logs.has(spdlog::level::err, "broken update"));
}

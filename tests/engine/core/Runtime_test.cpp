/*
 * Drives a runtime through frames, pauses, delayed destruction and quitting, and checks what
 * components and services observe. Probes and services append their events to one shared trace;
 * take() hands back what has gathered and empties it, so each expectation covers only the steps
 * since the previous take(). The services reach that trace through a global pointer, which SetUp
 * must set before one of them is destroyed.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "CoreFixture.h"

using namespace engine;
using coretest::Probe;
using coretest::Trace;

namespace {

Trace* g_serviceTrace = nullptr;  // services are made by the runtime with no arguments

struct FirstService {
    ~FirstService() { g_serviceTrace->push_back("first dropped"); }
};
struct SecondService {
    // Asking for the first service here means it exists before this constructor ends, which fixes
    // the order that the quit test expects: the dependent is dropped before what it depends on.
    SecondService() { Runtime::current().service<FirstService>(); }  // depends on the first
    ~SecondService() { g_serviceTrace->push_back("second dropped"); }
};

class RuntimeTest : public coretest::CoreFixture {
protected:
    void SetUp() override {
        g_serviceTrace = &trace;
        rt.time().fixedDeltaTime = 1000.0f;  // keep physics steps out of the traces
    }
};

}  // namespace

TEST_F(RuntimeTest, QuitTellsEveryAwokenComponentThenDestroysEverything) {
    probe(make("A"), "a");
    GameObject* kept = make("Kept");
    probe(kept, "kept");
    rt.dontDestroyOnLoad(kept);
    GameObject* hidden = make("Hidden");
    // Deactivated before the probe is added, so the probe never awakes and must leave no entry,
    // not even at quit.
    hidden->setActive(false);
    probe(hidden, "never-awake");
    rt.service<SecondService>();
    frames(1);
    // Discards the awake, start and update entries, leaving only what quit() causes.
    take();

    rt.quit();
    // Quit messages reach both awake objects before either is torn down. Services go last, in
    // reverse order of creation.
    EXPECT_EQ(take(), (Trace{"a.quit", "kept.quit", "a.disable", "a.destroy", "kept.disable", "kept.destroy",
                             "second dropped", "first dropped"}));
    EXPECT_TRUE(rt.hasQuit());
    EXPECT_TRUE(rt.liveComponents().empty());
    EXPECT_EQ(rt.findService<FirstService>(), nullptr);
    frames(2);
    rt.quit();
    EXPECT_EQ(take(), Trace{}) << "a quit runtime runs no more frames";
}

TEST_F(RuntimeTest, ServiceIsMadeOnceOnFirstUse) {
    EXPECT_EQ(rt.findService<FirstService>(), nullptr);
    FirstService& s = rt.service<FirstService>();
    EXPECT_EQ(&rt.service<FirstService>(), &s);
    EXPECT_EQ(rt.findService<FirstService>(), &s);
}

TEST_F(RuntimeTest, DelayedDestroyWaitsForGameTime) {
    GameObject* o = make("O");
    const ObjRef ref(o);
    rt.destroy(o, 0.5f);
    runUntil(0.45);
    EXPECT_TRUE(ref);
    // 0.45 of the 0.5 seconds have passed. The 120 frames add two real seconds but no game time,
    // so the object survives until the clock runs again and passes 0.5.
    Time::setTimeScale(0.0f);
    frames(120);
    EXPECT_TRUE(ref) << "paused game time";
    Time::setTimeScale(1.0f);
    runUntil(0.51);
    EXPECT_FALSE(ref);
}

TEST_F(RuntimeTest, FindObjectOfTypeSkipsHiddenAndDisabledUnlessAsked) {
    GameObject* hidden = make("Hidden");
    hidden->setActive(false);
    Probe* inHidden = probe(hidden, "h");
    Probe* disabled = probe(make("Disabled"), "d");
    disabled->setEnabled(false);
    EXPECT_EQ(rt.findObjectOfType<Probe>(), nullptr);
    EXPECT_EQ(rt.findObjectOfType<Probe>(true), inHidden);
    EXPECT_EQ(rt.findObjectsOfType<Probe>(true).size(), 2u);
    Probe* shown = probe(make("Shown"), "s");
    EXPECT_EQ(rt.findObjectOfType<Probe>(), shown);
    // The lookup by registered type counts inactive objects too, so it returns the hidden probe
    // although a shown one exists.
    EXPECT_EQ(rt.findFirst(*Registry::instance().find("TestProbe")), inHidden);
}

TEST_F(RuntimeTest, PauseAndResumeReachComponentsThatAwoke) {
    struct Pausable : Component {
        Trace* trace = nullptr;
        void onApplicationPause(bool paused) override { trace->push_back(paused ? "paused" : "resumed"); }
    };
    make("A")->addComponent<Pausable>()->trace = &trace;
    GameObject* hidden = make("Hidden");
    hidden->setActive(false);
    // Has a valid trace but never awoke, so a message sent to it would show up as a second
    // "paused" entry.
    hidden->addComponent<Pausable>()->trace = &trace;
    rt.setPaused(true);
    rt.setPaused(false);
    EXPECT_EQ(take(), (Trace{"paused", "resumed"}));
}

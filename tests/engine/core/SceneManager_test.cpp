/*
 * Checks the three ways of switching scenes: at once with loadNow, at the end of the frame with
 * requestLoad, and in the background with loadAsync. A fake loader supplies scenes of one object
 * whose probe writes its life-cycle calls to the shared trace, so the order of a switch can be
 * read there. The scene name selects the loader's behaviour: "Broken" throws and "Slow" blocks
 * until the gate opens. Background reads finish in their own time, so those tests poll, sleeping
 * briefly and running a frame per try, with a limit so that a stuck load fails instead of hanging.
 */
#include <chrono>
#include <future>
#include <memory>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "CoreFixture.h"
#include "LogCapture.h"
#include "engine/core/ContentLoader.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

using namespace engine;
using coretest::Probe;
using coretest::Trace;

namespace {

// A scene holding one object named after it, with a probe tagged the same.
class OneObjectScene : public PreparedScene {
public:
    OneObjectScene(std::string name, Trace* trace) : name_(std::move(name)), trace_(trace) {}
    void build(Scene& scene) const override {
        auto root = GameObject::createDetached(name_);
        // Added while the root is still detached, so the probe wakes only after the scene has
        // taken the object in.
        root->addComponent<Probe>(trace_, name_);
        scene.adoptRoot(std::move(root));
    }

private:
    std::string name_;
    Trace* trace_;
};

// Knows every scene except "Broken"; "Slow" is read only once the test opens the gate.
class FakeLoader : public ContentLoader {
public:
    FakeLoader(Trace* trace, std::shared_future<void> gate) : trace_(trace), gate_(std::move(gate)) {}
    std::shared_ptr<const PreparedScene> prepareScene(const std::string& name) override {
        if (name == "Broken") throw ContentError("Broken.json:3: expected an object");
        // Blocks the thread that reads the scene, so the test must open the gate before the load
        // can get any further.
        if (name == "Slow") gate_.wait();
        return std::make_shared<OneObjectScene>(name, trace_);
    }
    bool hasScene(const std::string& name) const override { return name != "Broken"; }
    GameObject* instantiateTemplate(const std::string&, GameObject*) override { return nullptr; }
    GameObject* clone(const GameObject&, GameObject*) override { return nullptr; }

private:
    Trace* trace_;
    std::shared_future<void> gate_;
};

class SceneManagerTest : public coretest::CoreFixture {
protected:
    std::promise<void> gate;
    SceneManager& scenes() { return rt.scenes(); }
    void SetUp() override {
        // A promise gives out its future only once, while the shared form lets the loader wait on
        // it for any number of reads.
        rt.setLoader(std::make_unique<FakeLoader>(&trace, gate.get_future().share()));
        rt.time().fixedDeltaTime = 1000.0f;  // no physics steps: these traces are about switching
    }
    void TearDown() override { gate.set_value(); }  // never leave a reader waiting
    bool activeHas(const std::string& name) { return scenes().activeScene()->find(name) != nullptr; }
};

}  // namespace

TEST_F(SceneManagerTest, ResetActiveDestroysTheSceneButKeepsPersistentObjects) {
    Probe* a = probe(make("A"), "a");
    GameObject* keeper = make("Keeper");
    probe(make("Child", keeper), "child");
    rt.dontDestroyOnLoad(keeper->find("Child"));  // takes its whole tree along
    auto early = GameObject::createDetached("Early");
    // A component on a detached object has not woken yet, so a callback set after addComponent is
    // still in time for its awake.
    early->addComponent<coretest::Scripted>()->onAwake = [](coretest::Scripted& s) {
        engine::dontDestroyOnLoad(s.gameObject());
    };
    scenes().activeScene()->adoptRoot(std::move(early));
    frames(1);
    // The raw pointer dangles once the scene is destroyed; the Ref turns false instead and can
    // still be asked.
    const Ref<Probe> aRef(a);
    take();

    scenes().resetActive("Next");
    EXPECT_EQ(take(), (Trace{"a.disable", "a.destroy"}));
    EXPECT_FALSE(aRef);
    EXPECT_EQ(scenes().activeScene()->name(), "Next");
    EXPECT_EQ(keeper->scene(), &scenes().persistentScene());
    EXPECT_NE(scenes().find("Keeper/Child"), nullptr);
    EXPECT_NE(scenes().find("Early"), nullptr) << "kept by its own awake";
    // The kept probe goes on with update and late alone: surviving the reset does not wake, enable
    // or start it again.
    frames(1);
    EXPECT_EQ(take(), (Trace{"child.update", "child.late"}));
}

// The old scene still completes the frame in which the load was asked for, late update included.
// The new object wakes at the end of that frame, but its start and first update belong to the next
// one.
TEST_F(SceneManagerTest, RequestedLoadSwitchesAtTheEndOfTheFrame) {
    probe(make("Old"), "old");
    auto* asker = make("Asker")->addComponent<coretest::Scripted>();
    frames(1);
    bool asked = false;
    asker->onUpdate = [&](coretest::Scripted&) {
        if (asked) return;
        asked = true;
        scenes().requestLoad("Town");
    };
    take();
    frames(1);
    EXPECT_EQ(take(), (Trace{"old.update", "old.late", "old.disable", "old.destroy", "Town.awake", "Town.enable"}));
    EXPECT_EQ(scenes().activeScene()->name(), "Town");
    frames(1);
    EXPECT_EQ(take(), (Trace{"Town.start", "Town.update", "Town.late"}));
}

TEST_F(SceneManagerTest, LoadListenersHearEverySceneThatLoadsBeforeItsObjectsWake) {
    probe(make("Old"), "old");
    frames(1);
    scenes().addLoadListener([this](const std::string& name) { trace.push_back("listener:" + name); });
    take();
    scenes().loadNow("Town");
    EXPECT_EQ(take(), (Trace{"old.disable", "old.destroy", "listener:Town", "Town.awake", "Town.enable"}));

    EXPECT_THROW(scenes().loadNow("Broken"), ContentError);
    auto op = scenes().loadAsync("Market");
    for (int i = 0; i < 2000 && !op->isDone(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        frames(1);
    }
    // How many frames the polling takes depends on timing, and each adds update lines to the
    // trace, so only the listener's entries are compared.
    Trace heard;
    for (const std::string& line : take()) {
        if (line.rfind("listener:", 0) == 0) heard.push_back(line);
    }
    EXPECT_EQ(heard, (Trace{"listener:Market"})) << "a scene that cannot be read loads nothing";
}

// A failure is reported in a different way by each call: loadNow throws, requestLoad logs an
// error, and loadAsync keeps the text in its operation. In every case the active scene stays.
TEST_F(SceneManagerTest, SceneThatCannotBeReadLeavesTheActiveOne) {
    coretest::LogCapture logs;
    probe(make("Old"), "old");
    EXPECT_THROW(scenes().loadNow("Broken"), ContentError);
    scenes().requestLoad("Broken");
    frames(1);
    EXPECT_TRUE(logs.has(spdlog::level::err, "Broken.json:3"));
    auto failed = scenes().loadAsync("Broken");
    for (int i = 0; i < 2000 && !failed->isDone(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        frames(1);
    }
    // A failed load counts as done too, so isDone alone does not mean the scene was switched.
    EXPECT_TRUE(failed->isDone());
    EXPECT_NE(failed->error().find("expected an object"), std::string::npos);
    EXPECT_TRUE(activeHas("Old"));
    EXPECT_EQ(scenes().activeScene()->name(), "Test");

    rt.setLoader(nullptr);
    EXPECT_THROW(scenes().loadNow("Town"), ContentError);
    EXPECT_TRUE(activeHas("Old"));
}

// Progress stays below 0.9 while the scene is being read, stops at 0.9 when it is ready but held
// back, and becomes 1 only with the switch.
TEST_F(SceneManagerTest, BackgroundLoadWaitsForItsActivation) {
    probe(make("Old"), "old");
    auto op = scenes().loadAsync("Slow");
    op->allowSceneActivation = false;
    frames(3);
    EXPECT_LT(op->progress(), 0.9f);
    gate.set_value();
    gate = std::promise<void>();  // TearDown's set_value goes to a fresh promise
    for (int i = 0; i < 2000 && op->progress() < 0.9f; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        frames(1);
    }
    EXPECT_FLOAT_EQ(op->progress(), 0.9f);
    frames(5);
    EXPECT_FALSE(op->isDone());
    EXPECT_TRUE(activeHas("Old")) << "held back until allowed";

    op->allowSceneActivation = true;
    frames(1);
    EXPECT_TRUE(op->isDone());
    EXPECT_EQ(op->progress(), 1.0f);
    EXPECT_EQ(scenes().activeScene()->name(), "Slow");
    EXPECT_TRUE(activeHas("Slow"));
}

#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Clock.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

namespace coretest {

using Trace = std::vector<std::string>;

// Records in `trace` when the coroutine frame that owns it is freed.
struct FrameGuard {
    Trace* trace;
    std::string what;
    ~FrameGuard() { trace->push_back(what); }
};

// Writes every callback it receives into a trace as "tag.callback".
class Probe : public engine::Component {
public:
    Probe() = default;  // as the registry makes it; records nothing
    Probe(Trace* trace, std::string tag) : trace_(trace), tag_(std::move(tag)) {}

    static void reflect(engine::TypeBuilder<Probe>& b) { b.op("Mark", &Probe::mark); }

    void awake() override { note("awake"); }
    void onEnable() override { note("enable"); }
    void start() override { note("start"); }
    void fixedUpdate() override { note("fixed"); }
    void update() override { note("update"); }
    void lateUpdate() override { note("late"); }
    void onDisable() override { note("disable"); }
    void onDestroy() override { note("destroy"); }
    void onApplicationQuit() override { note("quit"); }
    void mark() { note("invoke"); }

    void note(const std::string& what) {
        if (trace_) trace_->push_back(tag_ + "." + what);
    }
    const std::string& tag() const { return tag_; }

private:
    Trace* trace_ = nullptr;
    std::string tag_;
};

// Runs whatever the test hands it from its callbacks; hooks may be left empty.
class Scripted : public engine::Component {
public:
    std::function<void(Scripted&)> onAwake, onUpdate, onDestroyed;
    int beats = 0;

    static void reflect(engine::TypeBuilder<Scripted>& b) { b.op("Beat", &Scripted::beat); }
    void beat() {
        ++beats;
        if (onBeat) onBeat(*this);
    }
    std::function<void(Scripted&)> onBeat;

    void awake() override {
        if (onAwake) onAwake(*this);
    }
    void update() override {
        if (onUpdate) onUpdate(*this);
    }
    void onDestroy() override {
        if (onDestroyed) onDestroyed(*this);
    }
};

// Tests share one process and the registry is process-wide.
template <class T>
void registerOnce(const std::string& name) {
    if (!engine::Registry::instance().find(name)) engine::Registry::instance().addComponent<T>(name);
}

// A fresh run with a simulated clock and an empty active scene.
class CoreFixture : public ::testing::Test {
protected:
    CoreFixture() {
        registerOnce<Probe>("TestProbe");
        registerOnce<Scripted>("TestScripted");
        rt.scenes().resetActive("Test");
    }

    // Declared before the runtime, so callbacks sent while it quits still have a trace.
    Trace trace;
    engine::Clock clock = engine::Clock::simulated(std::chrono::system_clock::from_time_t(1798000000));
    engine::Runtime rt{clock, 1};

    engine::GameObject* make(const std::string& name, engine::GameObject* parent = nullptr) {
        return engine::GameObject::create(name, parent);
    }
    Probe* probe(engine::GameObject* o, const std::string& tag) { return o->addComponent<Probe>(&trace, tag); }

    void frames(int n, float dt = 1.0f / 60.0f) {
        for (int i = 0; i < n; ++i) rt.tick(dt);
    }
    // Ticks until game time reaches `seconds` (time scale permitting).
    void runUntil(double seconds, float dt = 1.0f / 60.0f) {
        while (rt.time().time < seconds) rt.tick(dt);
    }
    // The trace so far, emptied.
    Trace take() { return std::exchange(trace, {}); }
};

}  // namespace coretest

#include "engine/core/Runtime.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/core/Component.h"
#include "engine/core/ContentLoader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/SceneGraph.h"
#include "engine/store/SettingsStore.h"

namespace engine {

namespace {
Runtime* g_current = nullptr;
}  // namespace

Runtime::Runtime(Clock& clock, uint32_t seed) : clock_(clock), random_(seed), routines_(time_) {
    previous_ = g_current;
    g_current = this;
}

Runtime::~Runtime() {
    if (!quit_) quit();
    g_current = previous_;
}

Runtime& Runtime::current() {
    if (!g_current) throw std::logic_error("no game runtime is running");
    return *g_current;
}

Runtime* Runtime::currentOrNull() { return g_current; }

void Runtime::setStore(std::unique_ptr<SettingsStore> store) { store_ = std::move(store); }

void Runtime::setLoader(std::unique_ptr<ContentLoader> loader) {
    loader_ = std::move(loader);
    scenes_.setLoader(loader_.get());
}

HookHandle Runtime::addHook(Hook stage, std::function<void(float)> fn) {
    auto entry = std::make_shared<HookEntry>();
    entry->fn = std::move(fn);
    hooks_[stage].push_back(entry);
    return HookHandle(entry);
}

void Runtime::runHooks(Hook stage, float seconds) {
    std::vector<std::shared_ptr<HookEntry>>& list = hooks_[stage];
    // Walked on a copy: one may add another (a service made on first use hooks itself
    // in), which joins from the next walk on; one removed during the walk is skipped.
    for (const auto& h : std::vector(list)) {
        if (!h->removed) h->fn(seconds);
    }
    std::erase_if(list, [](const std::shared_ptr<HookEntry>& h) { return h->removed; });
}

void Runtime::registerComponent(Component* c) {
    c->registered_ = true;
    live_.push_back(c);
    if (c->hooks_.update) updates_.push_back(c);
    if (c->hooks_.fixedUpdate) fixedUpdates_.push_back(c);
    if (c->hooks_.lateUpdate) lateUpdates_.push_back(c);
}

void Runtime::queueStart(Component* c) {
    if (c->started_ || c->startQueued_) return;
    c->startQueued_ = true;
    starts_.push_back(c);
}

void Runtime::runStarts() {
    // Starting may enable further components; they are started in this pass too.
    for (size_t i = 0; i < starts_.size(); ++i) {
        Component* c = starts_[i];
        c->startQueued_ = false;
        if (c->started_ || c->isDestroyed()) continue;
        if (!c->isActiveAndEnabled()) continue;  // queued again when next enabled
        c->started_ = true;
        try {
            c->start();
        } catch (const std::exception& e) {
            log::error("start of {} threw: {}", c->typeName(), e.what());
        }
    }
    starts_.clear();
}

void Runtime::runPhase(std::vector<Component*>& list, void (Component::*fn)()) {
    // Walk a copy: callbacks may add components, which join from the next frame on.
    const std::vector<Component*> snapshot = list;
    for (Component* c : snapshot) {
        if (!c->started_ || !c->isActiveAndEnabled()) continue;
        try {
            (c->*fn)();
        } catch (const std::exception& e) {
            log::error("frame callback of {} threw: {}", c->typeName(), e.what());
        }
    }
}

void Runtime::tick(float realSeconds) {
    if (quit_) return;
    realSeconds = std::max(0.0f, realSeconds);
    Runtime* outer = g_current;
    g_current = this;

    time_.frameCount += 1;
    time_.unscaledDeltaTime = realSeconds;
    time_.unscaledTime += realSeconds;
    time_.deltaTime = std::min(realSeconds, time_.maximumDeltaTime) * time_.timeScale;
    time_.time += time_.deltaTime;
    clock_.advanceReal(realSeconds);

    runStarts();

    physicsAccumulator_ += time_.deltaTime;
    const int maxSteps = time_.maxStepsPerFrame();
    int steps = 0;
    while (physicsAccumulator_ + 1e-9 >= time_.fixedDeltaTime && steps < maxSteps) {
        physicsAccumulator_ -= time_.fixedDeltaTime;
        ++steps;
        time_.fixedTime += time_.fixedDeltaTime;
        time_.inFixedStep = true;
        runPhase(fixedUpdates_, &Component::fixedUpdate);
        runHooks(Hook::PhysicsStep, time_.fixedDeltaTime);
        time_.inFixedStep = false;
    }
    if (steps == maxSteps) physicsAccumulator_ = std::min(physicsAccumulator_, double(time_.fixedDeltaTime));

    runHooks(Hook::BeforeUpdate, time_.deltaTime);
    runStarts();
    runPhase(updates_, &Component::update);

    invoker_.run(time_.time);
    routines_.tick();

    runPhase(lateUpdates_, &Component::lateUpdate);
    runHooks(Hook::AfterLateUpdate, time_.deltaTime);

    endOfFrame();
    // A store whose writes fail tries the disk again now and then without waiting for a write.
    if (store_) store_->retryIfDue();
    g_current = outer;
}

void Runtime::destroy(Object* o, float delay) {
    if (!o || o->isDestroyed()) return;
    if (delay > 0.0f) {
        delayedDestroys_.emplace(time_.time + delay, Ref<Object>(o));
    } else {
        destroyQueue_.emplace_back(o);
    }
}

void Runtime::dontDestroyOnLoad(GameObject* o) {
    if (!o || o->isDestroyed()) return;
    GameObject* root = o->root();
    Scene* from = root->scene();
    Scene& to = scenes_.persistentScene();
    if (!from || from == &to) return;
    auto& roots = from->roots_;
    for (auto it = roots.begin(); it != roots.end(); ++it) {
        if (it->get() == root) {
            std::unique_ptr<GameObject> owned = std::move(*it);
            roots.erase(it);
            SceneGraph::setScene(*owned, &to);
            to.roots_.push_back(std::move(owned));
            return;
        }
    }
}

void Runtime::bury(std::unique_ptr<GameObject> o) {
    listsDirty_ = true;
    graveyard_.push_back(std::move(o));
}

void Runtime::bury(std::unique_ptr<Component> c) {
    listsDirty_ = true;
    componentGraveyard_.push_back(std::move(c));
}

void Runtime::runDestroyQueue() {
    // onDestroy may destroy further objects; they go in the same pass.
    while (!destroyQueue_.empty()) {
        std::vector<Ref<Object>> batch;
        batch.swap(destroyQueue_);
        for (auto& ref : batch) {
            Object* o = ref.get();
            if (!o) continue;
            if (auto* go = dynamic_cast<GameObject*>(o)) {
                if (auto owned = SceneGraph::destroyObject(*go)) bury(std::move(owned));
            } else if (auto* c = dynamic_cast<Component*>(o)) {
                if (auto owned = SceneGraph::destroyComponent(*c)) bury(std::move(owned));
            }
        }
    }
}

void Runtime::compactLists() {
    auto gone = [](Component* c) { return c->isDestroyed(); };
    for (auto* list : {&live_, &updates_, &fixedUpdates_, &lateUpdates_, &starts_}) {
        list->erase(std::remove_if(list->begin(), list->end(), gone), list->end());
    }
    listsDirty_ = false;
}

void Runtime::endOfFrame() {
    while (!delayedDestroys_.empty() && delayedDestroys_.begin()->first <= time_.time) {
        destroyQueue_.push_back(delayedDestroys_.begin()->second);
        delayedDestroys_.erase(delayedDestroys_.begin());
    }
    runDestroyQueue();
    scenes_.endOfFrame();
    runDestroyQueue();
    if (listsDirty_) compactLists();
    graveyard_.clear();
    componentGraveyard_.clear();
}

void Runtime::setPaused(bool paused) {
    for (Component* c : std::vector<Component*>(live_)) {
        if (c->isDestroyed() || !c->awoken_) continue;
        try {
            c->onApplicationPause(paused);
        } catch (const std::exception& e) {
            log::error("onApplicationPause of {} threw: {}", c->typeName(), e.what());
        }
    }
}

void Runtime::quit() {
    if (quit_) return;
    Runtime* outer = g_current;
    g_current = this;
    for (Component* c : std::vector<Component*>(live_)) {
        if (c->isDestroyed() || !c->awoken_) continue;
        try {
            c->onApplicationQuit();
        } catch (const std::exception& e) {
            log::error("onApplicationQuit of {} threw: {}", c->typeName(), e.what());
        }
    }
    scenes_.unloadAll();
    runDestroyQueue();
    compactLists();
    graveyard_.clear();
    componentGraveyard_.clear();
    delayedDestroys_.clear();
    invoker_.clear();
    routines_.clear();
    // Process-wide objects go in reverse order of creation, then the store closes.
    while (!services_.empty()) services_.pop_back();
    if (store_) store_->flush();
    store_.reset();
    quit_ = true;
    g_current = outer;
}

Component* Runtime::findFirst(const ComponentType& type) const {
    for (Component* c : live_) {
        if (!c->isDestroyed() && type.isInstance && type.isInstance(c)) return c;
    }
    return nullptr;
}

}  // namespace engine

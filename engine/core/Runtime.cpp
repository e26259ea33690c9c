#include "engine/core/Runtime.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/core/Component.h"
#include "engine/core/ContentLoader.h"
#include "engine/core/GameObject.h"
#include "engine/core/HeapRelease.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/SceneGraph.h"
#include "engine/store/SettingsStore.h"

namespace engine {

namespace {
Runtime* g_current = nullptr;
}  // namespace

Runtime::Runtime(Clock& clock, uint32_t seed) : clock_(clock), random_(seed), routines_(time_) {
    // Runtimes nest: each remembers the one before it and the destructor puts it back, so they
    // must be destroyed in reverse order of creation.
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

namespace {

void listAt(std::vector<Component*>& list, Component* c, uint32_t& slot) {
    slot = static_cast<uint32_t>(list.size());
    list.push_back(c);
}

void unlistAt(std::vector<Component*>& list, const Component* c, uint32_t slot, size_t& holes) {
    if (slot < list.size() && list[slot] == c) {
        list[slot] = nullptr;
        ++holes;
    }
}

}  // namespace

void Runtime::registerComponent(Component* c) {
    if (c->registered_ || c->isDestroyed()) return;
    c->registered_ = true;
    listAt(live_, c, c->slots_.live);
    if (c->hooks_.update) listAt(updates_, c, c->slots_.update);
    if (c->hooks_.fixedUpdate) listAt(fixedUpdates_, c, c->slots_.fixedUpdate);
    if (c->hooks_.lateUpdate) listAt(lateUpdates_, c, c->slots_.lateUpdate);
    byType_.added(c);
}

void Runtime::unregisterComponent(Component* c) {
    if (!c->registered_) return;
    c->registered_ = false;
    byType_.removed(c);
    unlistAt(live_, c, c->slots_.live, holes_);
    if (c->hooks_.update) unlistAt(updates_, c, c->slots_.update, holes_);
    if (c->hooks_.fixedUpdate) unlistAt(fixedUpdates_, c, c->slots_.fixedUpdate, holes_);
    if (c->hooks_.lateUpdate) unlistAt(lateUpdates_, c, c->slots_.lateUpdate, holes_);
    if (c->startQueued_) {
        // Queued starts are few: the frame's newly enabled components.
        std::replace(starts_.begin(), starts_.end(), c, static_cast<Component*>(nullptr));
        c->startQueued_ = false;
    }
}

void Runtime::queueStart(Component* c) {
    // startQueued_ keeps a component that is disabled and enabled again before its start from
    // being listed twice.
    if (c->started_ || c->startQueued_) return;
    c->startQueued_ = true;
    starts_.push_back(c);
}

void Runtime::runStarts() {
    // Starting may enable further components; they are started in this pass too.
    for (size_t i = 0; i < starts_.size(); ++i) {
        Component* c = starts_[i];
        if (!c) continue;  // destroyed while queued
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
    // Components added by callbacks are appended past `count` and join from the next
    // frame on; one destroyed meanwhile is a null hole. Nothing reorders the list before
    // the end of the frame, so an index stays valid while callbacks grow it.
    const size_t count = list.size();
    for (size_t i = 0; i < count && i < list.size(); ++i) {
        Component* c = list[i];
        if (!c || !c->started_ || !c->isActiveAndEnabled()) continue;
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
        // Due in game time, so the wait stretches with timeScale and stands still at 0. A Ref is
        // kept because the object may be gone by then; runDestroyQueue skips a null one.
        delayedDestroys_.emplace(time_.time + delay, Ref<Object>(o));
    } else {
        destroyQueue_.emplace_back(o);
    }
}

void Runtime::dontDestroyOnLoad(GameObject* o) {
    if (!o || o->isDestroyed()) return;
    // Scenes own only roots, so asking for a child moves its whole tree. The activity flags are
    // untouched and no lifecycle callback runs.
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

void Runtime::bury(std::unique_ptr<GameObject> o) { graveyard_.push_back(std::move(o)); }

void Runtime::bury(std::unique_ptr<Component> c) { componentGraveyard_.push_back(std::move(c)); }

void Runtime::freeBuried() {
    // The lists hold no destroyed component (they leave them when destroyed).
    graveyard_.clear();
    componentGraveyard_.clear();
}

void Runtime::runDestroyQueue() {
    // onDestroy may destroy further objects; they go in the same pass.
    while (!destroyQueue_.empty()) {
        std::vector<Ref<Object>> batch;
        // Swapped out because a callback that queues more would grow the vector being walked.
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

void Runtime::compactLists(bool always) {
    // Tidied once the holes are as many as half the entries, so the cost of a
    // destruction does not grow with the number of live components.
    const size_t entries = live_.size() + updates_.size() + fixedUpdates_.size() + lateUpdates_.size();
    if (!always && (holes_ == 0 || holes_ * 2 < entries)) return;
    auto tidy = [](std::vector<Component*>& list, uint32_t Component::Slots::*slot) {
        size_t kept = 0;
        for (Component* c : list) {
            if (!c) continue;
            c->slots_.*slot = static_cast<uint32_t>(kept);
            list[kept++] = c;
        }
        list.resize(kept);
    };
    tidy(live_, &Component::Slots::live);
    tidy(updates_, &Component::Slots::update);
    tidy(fixedUpdates_, &Component::Slots::fixedUpdate);
    tidy(lateUpdates_, &Component::Slots::lateUpdate);
    holes_ = 0;
}

void Runtime::endOfFrame() {
    while (!delayedDestroys_.empty() && delayedDestroys_.begin()->first <= time_.time) {
        destroyQueue_.push_back(delayedDestroys_.begin()->second);
        delayedDestroys_.erase(delayedDestroys_.begin());
    }
    runDestroyQueue();
    scenes_.endOfFrame();
    runDestroyQueue();
    compactLists(false);
    graveyard_.clear();
    componentGraveyard_.clear();
    if (scenes_.switchCount() != switchesTidied_) {
        // The scene just left is freed only now, with what reading the new one took.
        switchesTidied_ = scenes_.switchCount();
        releaseFreeHeap();
    }
}

void Runtime::setPaused(bool paused) {
    for (Component* c : std::vector<Component*>(live_)) {
        if (!c || c->isDestroyed() || !c->awoken_) continue;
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
        if (!c || c->isDestroyed() || !c->awoken_) continue;
        try {
            c->onApplicationQuit();
        } catch (const std::exception& e) {
            log::error("onApplicationQuit of {} threw: {}", c->typeName(), e.what());
        }
    }
    scenes_.unloadAll();
    runDestroyQueue();
    compactLists(true);
    byType_.clear();
    graveyard_.clear();
    componentGraveyard_.clear();
    delayedDestroys_.clear();
    invoker_.clear();
    routines_.clear();
    // Process-wide objects go in reverse order of creation, then the store closes.
    serviceByType_.clear();
    while (!services_.empty()) services_.pop_back();
    if (store_) store_->flush();
    store_.reset();
    quit_ = true;
    g_current = outer;
}

Component* Runtime::findFirst(const ComponentType& type) const {
    if (!type.isInstance) return nullptr;
    for (Component* c : byType_.members(&type, type.isInstance, live_)) {
        if (c && !c->isDestroyed()) return c;
    }
    return nullptr;
}

}  // namespace engine

#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/ComponentIndex.h"
#include "engine/core/GameObject.h"
#include "engine/core/HookHandle.h"
#include "engine/core/Invoker.h"
#include "engine/core/Random.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"

namespace engine {

class Component;
class ComponentType;
class ContentLoader;
class Object;
class SettingsStore;

namespace detail {
// One address per C++ type, with no state behind it: the key a type's service and its
// list of live components are kept under.
template <class T>
struct TypeKey {
    static constexpr char id = 0;
};
template <class T>
constexpr const void* typeKey() {
    return &TypeKey<T>::id;
}
}  // namespace detail

// One run of the game, from start to quit: time, the random generator, the scenes,
// the settings store and the process-wide objects. A restart of the app is a new
// Runtime over the same data folder and clock.
//
// Frame order (tick):
//   1. first run (start) of components enabled since the last frame
//   2. physics steps from the accumulated game time, 0.02 s each: fixedUpdate of every
//      component, then the physics hooks (simulation and its contact/trigger callbacks)
//   3. the before-update hooks (input, systems), then start of components enabled during
//      the physics steps, then update
//   4. timed invocations that are due, then resumption of routines
//   5. lateUpdate, then the after-late hooks (cameras, drawing)
//   6. end of frame: delayed destructions that are due, destruction of the objects
//      destroyed during the frame, then a requested scene switch
class Runtime {
public:
    Runtime(Clock& clock, uint32_t seed);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    // The runtime that is running (the one created last and not yet destroyed).
    static Runtime& current();
    static Runtime* currentOrNull();

    // Runs one frame that took `realSeconds` of real time.
    void tick(float realSeconds);
    // The app quits: every component hears onApplicationQuit, every object is destroyed,
    // then the process-wide objects are dropped and the store is closed.
    void quit();
    bool hasQuit() const { return quit_; }
    // The game asked to quit (a quit button); the front end ends the run.
    void requestQuit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }
    void setPaused(bool paused);  // app went to the background or came back

    TimeState& time() { return time_; }
    const TimeState& time() const { return time_; }
    Clock& clock() { return clock_; }
    Random& random() { return random_; }
    SceneManager& scenes() { return scenes_; }
    Invoker& invoker() { return invoker_; }
    RoutineScheduler& routines() { return routines_; }

    SettingsStore* store() const { return store_.get(); }
    void setStore(std::unique_ptr<SettingsStore> store);
    const std::filesystem::path& dataDir() const { return dataDir_; }
    void setDataDir(std::filesystem::path dir) { dataDir_ = std::move(dir); }

    ContentLoader* loader() const { return loader_.get(); }
    void setLoader(std::unique_ptr<ContentLoader> loader);

    // A process-wide object of type T, made on first use and dropped with the runtime
    // (in reverse order of creation). Singletons of the game and engine services live here.
    // Found in constant time: every instance() of the game comes through here each frame.
    template <class T>
    T& service();
    template <class T>
    T* findService() const;
    // service<T>() of the running runtime, or null when none runs (types are registered
    // before any run starts).
    template <class T>
    static T* serviceOfCurrentRun();

    enum class Hook { PhysicsStep, BeforeUpdate, AfterLateUpdate };
    // Hooks run in the order added; a physics hook receives the step length. A hook runs
    // while the returned handle lives.
    [[nodiscard]] HookHandle addHook(Hook stage, std::function<void(float)> fn);

    // Live components in creation order, enabled or not, shown or not. The place of one
    // destroyed during the frame reads null until the end of the frame.
    const std::vector<Component*>& liveComponents() const { return live_; }
    // Lookups by type walk the live components of that type only (see ComponentIndex),
    // in creation order; derived types are found as their bases.
    Component* findFirst(const ComponentType& type) const;
    template <class T>
    T* findObjectOfType(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> findObjectsOfType(bool includeInactive = false) const;

    // Destroys at the end of this frame, or once `delay` game seconds have passed.
    void destroy(Object* o, float delay = 0.0f);
    // Keeps a destroyed tree until the end of the frame, when nothing walks it any more.
    void bury(std::unique_ptr<GameObject> o);
    void bury(std::unique_ptr<Component> c);
    void dontDestroyOnLoad(GameObject* o);

private:
    friend class SceneGraph;
    friend class SceneManager;
    friend class Component;

    void registerComponent(Component* c);
    // A registered component was destroyed: it leaves every list at once (a hole until
    // the end of the frame), so no walk of all live components looks for the dead.
    void unregisterComponent(Component* c);
    template <class T>
    const std::vector<Component*>& membersOf() const;
    void queueStart(Component* c);
    void runStarts();
    void runPhase(std::vector<Component*>& list, void (Component::*fn)());
    void runHooks(Hook stage, float seconds);
    void endOfFrame();
    void runDestroyQueue();
    // Frees the destroyed trees kept until the end of the frame; only where no callback
    // can be walking them (between frames, at the end of one).
    void freeBuried();
    void compactLists(bool always);

    Clock& clock_;
    TimeState time_;
    Random random_;
    SceneManager scenes_;
    Invoker invoker_;
    RoutineScheduler routines_;
    std::unique_ptr<SettingsStore> store_;
    std::unique_ptr<ContentLoader> loader_;
    std::filesystem::path dataDir_;

    std::vector<std::shared_ptr<void>> services_;  // in creation order
    std::unordered_map<const void*, void*> serviceByType_;
    std::map<Hook, std::vector<std::shared_ptr<HookEntry>>> hooks_;

    std::vector<Component*> live_, updates_, fixedUpdates_, lateUpdates_, starts_;
    size_t holes_ = 0;  // destroyed entries nulled in the lists above since the last tidy
    mutable ComponentIndex byType_;
    std::vector<Ref<Object>> destroyQueue_;
    std::vector<std::unique_ptr<GameObject>> graveyard_;
    std::vector<std::unique_ptr<Component>> componentGraveyard_;
    std::multimap<double, Ref<Object>> delayedDestroys_;
    double physicsAccumulator_ = 0.0;
    size_t switchesTidied_ = 0;
    bool quit_ = false;
    bool quitRequested_ = false;
    Runtime* previous_ = nullptr;
};

template <class T>
T& Runtime::service() {
    if (T* found = findService<T>()) return *found;
    // Made before it is listed: its constructor may make the services it depends on,
    // which are then dropped after it.
    auto p = std::make_shared<T>();
    T& ref = *p;
    serviceByType_.emplace(detail::typeKey<T>(), &ref);
    services_.push_back(std::move(p));
    return ref;
}

template <class T>
T* Runtime::serviceOfCurrentRun() {
    Runtime* rt = currentOrNull();
    return rt ? &rt->service<T>() : nullptr;
}

template <class T>
T* Runtime::findService() const {
    auto it = serviceByType_.find(detail::typeKey<T>());
    return it == serviceByType_.end() ? nullptr : static_cast<T*>(it->second);
}

template <class T>
const std::vector<Component*>& Runtime::membersOf() const {
    static_assert(std::is_base_of_v<Component, T>, "components derive from engine::Component");
    return byType_.members(
        detail::typeKey<T>(), [](const Component* c) { return dynamic_cast<const T*>(c) != nullptr; }, live_);
}

template <class T>
T* Runtime::findObjectOfType(bool includeInactive) const {
    for (Component* c : membersOf<T>()) {
        if (!c || c->isDestroyed()) continue;
        if (!includeInactive && !c->isActiveAndEnabled()) continue;
        return static_cast<T*>(c);
    }
    return nullptr;
}

template <class T>
std::vector<T*> Runtime::findObjectsOfType(bool includeInactive) const {
    std::vector<T*> out;
    for (Component* c : membersOf<T>()) {
        if (!c || c->isDestroyed()) continue;
        if (!includeInactive && !c->isActiveAndEnabled()) continue;
        out.push_back(static_cast<T*>(c));
    }
    return out;
}

// Shorthands for game code.
inline void destroy(Object* o, float delay = 0.0f) { Runtime::current().destroy(o, delay); }
inline void dontDestroyOnLoad(GameObject* o) { Runtime::current().dontDestroyOnLoad(o); }

}  // namespace engine

#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <string_view>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {

class GameObject;
class Transform;
class Collider;
struct Collision;

// Behaviour attached to a game object. The runtime calls, in this order:
//   awake        once, when the object is first active in the hierarchy
//   onEnable     each time the component becomes active-and-enabled
//   start        once, before the first per-frame call, if enabled by then
//   fixedUpdate  for every physics step of the frame (zero or more)
//   update       once per frame
//   lateUpdate   once per frame, after routines and timed invocations
//   onDisable    each time it stops being active-and-enabled
//   onDestroy    once, when destroyed (only if awake ran)
// Physics contacts and trigger zones arrive right after the step that produced them.
class Component : public Object {
public:
    Component();
    ~Component() override;

    GameObject* gameObject() const { return owner_; }
    Transform& transform() const;

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    bool isActiveAndEnabled() const;

    template <class T>
    T* getComponent() const;

    // Timed invocation of a registered operation by name, on game time. Invocations
    // keep running while the component is disabled or its object hidden; they end
    // when it is destroyed or cancelled.
    void invoke(std::string_view operation, float delay);
    void invokeRepeating(std::string_view operation, float delay, float rate);
    void cancelInvoke();
    void cancelInvoke(std::string_view operation);
    bool isInvoking() const;
    bool isInvoking(std::string_view operation) const;

    // Routines run until they finish, are stopped, or the object is hidden or destroyed.
    // A routine runs at once up to its first wait.
    RoutineHandle startRoutine(Routine routine);
    void stopRoutine(RoutineHandle handle);
    void stopAllRoutines();

    // Name the component type is registered under ("" when it is not registered).
    const std::string& typeName() const;

    virtual void awake() {}
    virtual void onEnable() {}
    virtual void start() {}
    virtual void fixedUpdate() {}
    virtual void update() {}
    virtual void lateUpdate() {}
    virtual void onDisable() {}
    virtual void onDestroy() {}
    virtual void onApplicationQuit() {}
    virtual void onApplicationPause(bool /*paused*/) {}
    virtual void onCollisionEnter(const Collision& /*collision*/) {}
    virtual void onCollisionExit(const Collision& /*collision*/) {}
    virtual void onTriggerEnter(Collider& /*other*/) {}
    virtual void onTriggerExit(Collider& /*other*/) {}

    // Which per-frame callbacks the concrete type overrides; set when created so the
    // runtime walks only components that do something each frame.
    struct Hooks {
        bool update = true;
        bool fixedUpdate = true;
        bool lateUpdate = true;
    };
    template <class T>
    static Hooks hooksOf();
    // Makes a component of type T with its per-frame hooks known.
    template <class T>
    static std::unique_ptr<T> make() {
        auto c = std::make_unique<T>();
        c->hooks_ = hooksOf<T>();
        return c;
    }

private:
    friend class GameObject;
    friend class SceneGraph;
    friend class Runtime;

    GameObject* owner_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool enableCalled_ = false;  // onEnable ran without a matching onDisable
    bool started_ = false;
    bool startQueued_ = false;
    bool registered_ = false;
    Hooks hooks_;
    // Where the runtime lists it, so leaving its lists costs no search.
    struct Slots {
        uint32_t live = 0, update = 0, fixedUpdate = 0, lateUpdate = 0;
    };
    Slots slots_;
};

template <class T>
Component::Hooks Component::hooksOf() {
    Hooks h;
    h.update = !std::is_same_v<decltype(&T::update), decltype(&Component::update)>;
    h.fixedUpdate = !std::is_same_v<decltype(&T::fixedUpdate), decltype(&Component::fixedUpdate)>;
    h.lateUpdate = !std::is_same_v<decltype(&T::lateUpdate), decltype(&Component::lateUpdate)>;
    return h;
}

}  // namespace engine

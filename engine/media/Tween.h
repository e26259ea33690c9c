#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/HookHandle.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/media/Ease.h"

namespace engine {

class GameObject;
class Runtime;

// Value tweens and delayed calls, one service per run. Tweens advance once per frame,
// before the components' update, so a value set by a tween is current when game code
// reads it. A tween with a target dies silently with its target: a panel destroyed
// mid-animation must not be written to afterwards.
class Tween {
public:
    using Id = uint64_t;  // 0 never names a tween
    enum class Loop { Restart, Yoyo };

    struct Options {
        float duration = 1.0f;
        Ease ease = Ease::OutQuad;
        float delay = 0.0f;
        bool realTime = false;  // runs on real time, so it keeps going while the game is paused
        int loops = 1;          // cycles to play; -1 repeats until killed
        Loop loopType = Loop::Restart;
        Object* target = nullptr;  // kill(target) finds it; the tween ends when it is destroyed
        std::function<void()> onComplete;

        // Options::over(0.3f).withEase(Ease::OutBack).whenDone(fn)
        static Options over(float seconds) {
            Options s;
            s.duration = seconds;
            return s;
        }
        Options& withEase(Ease e) { ease = e; return *this; }
        Options& withDelay(float seconds) { delay = seconds; return *this; }
        Options& inRealTime(bool on = true) { realTime = on; return *this; }
        Options& withLoops(int count, Loop type = Loop::Restart) { loops = count; loopType = type; return *this; }
        Options& withTarget(Object* t) { target = t; return *this; }
        Options& whenDone(std::function<void()> fn) { onComplete = std::move(fn); return *this; }
    };

    // Advances with the running runtime's frames.
    Tween();
    // Advances only through advance(); for code that drives its own clock.
    struct Manual {};
    explicit Tween(Manual) {}
    ~Tween();
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    Id value(float from, float to, Options options, std::function<void(float)> apply);
    Id value(const glm::vec3& from, const glm::vec3& to, Options options, std::function<void(const glm::vec3&)> apply);
    // Moves an object's local position from where it is now; the object is the target
    // unless the options names another.
    Id moveLocal(GameObject& object, const glm::vec3& to, Options options);
    // Calls `fn` once after `seconds` (game time unless realTime).
    Id delayedCall(float seconds, std::function<void()> fn, bool realTime = false);

    // Ends a tween where it is, or with `complete` jumps to its end value and runs its
    // onComplete. False when the id names no running tween.
    bool kill(Id id, bool complete = false);
    // Ends every tween of `target`; returns how many.
    int kill(const Object* target, bool complete = false);
    void killAll();

    bool isActive(Id id) const;
    size_t activeCount() const;

    // One frame: `gameDelta` seconds of game time, `realDelta` of real time.
    void advance(float gameDelta, float realDelta);

private:
    struct Entry {
        Id id = 0;
        Options options;
        std::function<void(float)> apply;  // takes the eased progress
        Ref<Object> target;
        bool hasTarget = false;
        float elapsed = 0.0f;
        bool dead = false;
    };

    Id add(Options options, std::function<void(float)> apply);
    Entry* find(Id id);
    const Entry* find(Id id) const;
    // Applies the end value and runs onComplete; the entry is dead afterwards.
    void finish(Entry& e);
    void step(Entry& e, float gameDelta, float realDelta);
    void compact();

    std::vector<Entry> entries_;
    std::vector<Entry> added_;  // started while advancing; joined after the walk
    bool walking_ = false;
    Id nextId_ = 1;
    // Last, so it is let go first: the hook stops before anything it calls is gone.
    HookHandle frameHook_;
};

}  // namespace engine

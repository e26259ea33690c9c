#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

// Identifies a started routine so it can be stopped. Zero means none.
struct RoutineHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    friend bool operator==(RoutineHandle, RoutineHandle) = default;
};

// What a routine waits for. Every wait, even of zero seconds, lasts at least until the
// next frame's routine stage, so a routine never spins within one frame.
//
// The waits have constructors on purpose: g++ 12 destroys an aggregate temporary in a
// co_await expression twice, which freed a condition's captures twice. The same
// compiler fault hits a lambda written inside the co_await expression when it owns its
// captures (a copied string, a shared_ptr): capture by reference or pointer, or build
// the condition on a line of its own first.
struct WaitSeconds {  // game time: stands still while the game is paused
    explicit WaitSeconds(float s) : seconds(s) {}
    float seconds;
};
struct WaitRealSeconds {  // real time: elapses while the game is paused
    explicit WaitRealSeconds(float s) : seconds(s) {}
    float seconds;
};
struct NextFrame {};
struct WaitUntil {
    explicit WaitUntil(std::function<bool()> c) : condition(std::move(c)) {}
    std::function<bool()> condition;
};
struct WaitWhile {
    explicit WaitWhile(std::function<bool()> c) : condition(std::move(c)) {}
    std::function<bool()> condition;
};

// A resumable routine written as a C++20 coroutine:
//   Routine Blink::run() { while (true) { toggle(); co_await WaitSeconds{0.5f}; } }
// `co_await otherRoutine()` runs another routine and resumes when it has finished.
class Routine {
public:
    struct Wait {
        enum class Kind { Frame, GameTime, RealTime, Until, While, Child };
        Kind kind = Kind::Frame;
        float seconds = 0.0f;
        std::function<bool()> condition;
    };

    struct promise_type {
        Wait wait;
        std::coroutine_handle<promise_type> child;  // set while awaiting a nested routine
        std::exception_ptr error;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        std::suspend_always await_transform(WaitSeconds w) { return set(Wait::Kind::GameTime, w.seconds); }
        std::suspend_always await_transform(WaitRealSeconds w) { return set(Wait::Kind::RealTime, w.seconds); }
        std::suspend_always await_transform(NextFrame) { return set(Wait::Kind::Frame, 0.0f); }
        std::suspend_always await_transform(WaitUntil w) {
            set(Wait::Kind::Until, 0.0f);
            wait.condition = std::move(w.condition);
            return {};
        }
        std::suspend_always await_transform(WaitWhile w) {
            set(Wait::Kind::While, 0.0f);
            wait.condition = std::move(w.condition);
            return {};
        }
        std::suspend_always await_transform(Routine&& nested) {
            set(Wait::Kind::Child, 0.0f);
            child = nested.release();
            return {};
        }

    private:
        std::suspend_always set(Wait::Kind kind, float seconds) {
            wait.kind = kind;
            wait.seconds = seconds;
            wait.condition = nullptr;
            return {};
        }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    Handle release() { return std::exchange(handle_, {}); }
    explicit operator bool() const { return static_cast<bool>(handle_); }

private:
    Handle handle_;
};

}  // namespace engine

#pragma once

#include <functional>
#include <memory>

namespace engine {

// One frame hook as the runtime keeps it. `removed` is set by the hook's handle; the
// runtime skips a removed hook from that moment, even in the middle of a walk, and drops
// it afterwards.
struct HookEntry {
    std::function<void(float)> fn;
    bool removed = false;
};

// What adding a frame hook gives back: the hook runs while its handle lives, and stops
// when the handle goes (or is reset). Owners keep it beside what the hook captures, so
// the hook can never call into an owner that is gone. It holds the hook weakly: a handle
// that outlives the runtime, or a runtime that outlives the handle, is safe either way.
class HookHandle {
public:
    HookHandle() = default;
    explicit HookHandle(std::weak_ptr<HookEntry> entry) : entry_(std::move(entry)) {}
    HookHandle(const HookHandle&) = delete;
    HookHandle& operator=(const HookHandle&) = delete;
    HookHandle(HookHandle&& other) noexcept = default;
    HookHandle& operator=(HookHandle&& other) noexcept {
        if (this != &other) {
            reset();
            entry_ = std::move(other.entry_);
        }
        return *this;
    }
    ~HookHandle() { reset(); }

    void reset() {
        if (const auto e = entry_.lock()) e->removed = true;
        entry_.reset();
    }
    bool active() const {
        const auto e = entry_.lock();
        return e && !e->removed;
    }

private:
    std::weak_ptr<HookEntry> entry_;
};

}  // namespace engine

#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/Ref.h"

namespace engine {

class Component;

// Timed invocations of registered operations by name, on game time. A repeating
// invocation carries its remainder from one call to the next, so its cadence does not
// drift with the frame time, and catches up when a frame spans several periods.
class Invoker {
public:
    void add(Component& owner, std::string op, double due, float rate);
    void cancel(const Component& owner, std::optional<std::string_view> op);
    bool isInvoking(const Component& owner, std::optional<std::string_view> op) const;
    // Calls every invocation due at `now`, earliest first.
    void run(double now);
    size_t pending() const { return entries_.size(); }
    void clear() { entries_.clear(); }

private:
    struct Entry {
        Ref<Component> owner;
        const Component* key;
        std::string op;
        float rate;  // <= 0: once
    };
    using Slot = std::pair<double, uint64_t>;  // due time, then order of scheduling
    std::map<Slot, Entry> entries_;
    uint64_t seq_ = 0;
};

}  // namespace engine

/*
 * Keeps timed calls in a map sorted by due time, then by order of scheduling, and makes those that
 * have come due. The operation is looked up by name in the type registry only at call time, so a
 * wrong name shows up then, as a warning. Entries whose owner is gone are dropped uncalled.
 */
#include "engine/core/Invoker.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"

namespace engine {

namespace {
// A repeating invocation faster than the frame catches up, but never without bound.
constexpr int kMaxCallsPerRun = 100000;
}  // namespace

void Invoker::add(Component& owner, std::string op, double due, float rate) {
    entries_.emplace(Slot{due, seq_++}, Entry{Ref<Component>(&owner), &owner, std::move(op), rate});
}

void Invoker::cancel(const Component& owner, std::optional<std::string_view> op) {
    for (auto it = entries_.begin(); it != entries_.end();) {
        // Matches the stored address rather than the Ref, which reads as empty once the owner is
        // marked destroyed.
        if (it->second.key == &owner && (!op || it->second.op == *op)) {
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

bool Invoker::isInvoking(const Component& owner, std::optional<std::string_view> op) const {
    for (const auto& [slot, e] : entries_) {
        if (e.key == &owner && (!op || e.op == *op)) return true;
    }
    return false;
}

void Invoker::run(double now) {
    int calls = 0;
    while (!entries_.empty() && entries_.begin()->first.first <= now && calls < kMaxCallsPerRun) {
        auto node = entries_.extract(entries_.begin());
        const double due = node.key().first;
        Entry e = std::move(node.mapped());
        Component* c = e.owner.get();
        if (!c) continue;
        ++calls;
        // Counts from the old due time, not from now: due 1.0, rate 0.5 and now 2.1 give three
        // calls and leave 2.5 queued.
        if (e.rate > 0.0f) {
            // Rescheduled before the call, so the call itself may cancel it.
            entries_.emplace(Slot{due + e.rate, seq_++}, e);
        }
        const ComponentType* type = Registry::instance().typeOf(*c);
        const OpInfo* op = type ? type->op(e.op) : nullptr;
        if (!op || op->arg != OpInfo::Arg::None) {
            log::warn("invoke: {} has no operation '{}' without arguments", c->typeName(), e.op);
            // Also removes the repeat queued above, which would otherwise warn again every period.
            cancel(*c, std::string_view(e.op));
            continue;
        }
        try {
            op->call(c, Value{});
        } catch (const std::exception& ex) {
            log::error("invoked {}.{} threw: {}", type->name, e.op, ex.what());
        }
    }
}

}  // namespace engine

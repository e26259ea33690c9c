#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/TypeDesc.h"
#include "engine/ui/Binding.h"

namespace engine {

namespace detail {
template <class... Args>
struct UiEventArg {
    static constexpr OpInfo::Arg kind = OpInfo::Arg::None;
    static Value value() { return {}; }
};
template <class A>
struct UiEventArg<A> {
    using V = std::decay_t<A>;
    static_assert(std::is_same_v<V, float> || std::is_same_v<V, bool> || std::is_same_v<V, int32_t> ||
                      std::is_same_v<V, std::string>,
                  "a UI event carries nothing, a float, a bool, an int or a text");
    static constexpr OpInfo::Arg kind = std::is_same_v<V, float>  ? OpInfo::Arg::Float
                                        : std::is_same_v<V, bool> ? OpInfo::Arg::Bool
                                        : std::is_same_v<V, int32_t> ? OpInfo::Arg::Int
                                                                     : OpInfo::Arg::Text;
    static Value value(const V& v) { return Value{v}; }
};
}  // namespace detail

// What a UI control raises when the player uses it: the bindings a scene wired, in
// order, then the listeners code added at run time, in order of adding. Both lists are
// copied before the calls, so a call that adds or removes one changes the next raise,
// not this one.
template <class... Args>
class UiEvent {
    static_assert(sizeof...(Args) <= 1, "a UI event carries at most one value");

public:
    using Listener = std::function<void(Args...)>;

    std::vector<Binding> persistent;

    void addListener(Listener fn) { listeners_.push_back(std::move(fn)); }
    void removeAllListeners() { listeners_.clear(); }
    size_t listenerCount() const { return listeners_.size(); }

    // `owner` is the object the event belongs to; it names the event in warnings.
    void invoke(const GameObject* owner, Args... args) const {
        const std::vector<Binding> bindings = persistent;
        const Value eventArg = detail::UiEventArg<Args...>::value(args...);
        for (const Binding& b : bindings) b.call(eventArg, detail::UiEventArg<Args...>::kind, owner);
        const std::vector<Listener> listeners = listeners_;
        for (const Listener& l : listeners) {
            try {
                l(args...);
            } catch (const std::exception& e) {
                log::error("UI listener on '{}' threw: {}", owner ? owner->path() : std::string("?"), e.what());
            }
        }
    }

private:
    std::vector<Listener> listeners_;
};

// Registers `event`'s persistent bindings as the list field `name` of a component
// type, the way scenes write them: "onClick": [{"target": …, "method": …, "arg": …}].
template <class T, class... A>
void addEventField(ComponentType& type, std::string name, UiEvent<A...> T::*event) {
    FieldInfo f;
    f.name = std::move(name);
    f.type = &typeDescOf<std::vector<Binding>>();
    f.address = [event](void* owner) -> void* { return &(static_cast<T*>(owner)->*event).persistent; };
    type.desc.fields.push_back(std::move(f));
}

}  // namespace engine

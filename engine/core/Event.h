#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <typeindex>
#include <vector>

namespace engine {

// A notification with subscribers identified by (listener, member function). The same
// pair subscribed twice is called twice; unsubscribing an equal pair removes one of
// them. The subscriber list is replaced as a whole on every change, so a handler that
// subscribes or unsubscribes during a raise never disturbs the raise in progress.
template <class... Args>
class Event {
public:
    template <class T>
    void subscribe(T* listener, void (T::*method)(Args...)) {
        auto next = std::make_shared<List>(*list_);
        next->push_back(Entry{keyOf(listener, method), [listener, method](Args... a) { (listener->*method)(a...); }});
        list_ = std::move(next);
    }

    template <class T>
    void unsubscribe(T* listener, void (T::*method)(Args...)) {
        const Key key = keyOf(listener, method);
        auto next = std::make_shared<List>(*list_);
        for (auto it = next->begin(); it != next->end(); ++it) {
            if (it->key == key) {
                next->erase(it);
                list_ = std::move(next);
                return;
            }
        }
    }

    // Calls every subscriber in the order of subscription. A subscriber removed during
    // the raise is still called this once, as the list was taken when the raise began.
    void raise(Args... args) const {
        const std::shared_ptr<const List> snapshot = list_;
        for (const Entry& e : *snapshot) e.call(args...);
    }

    size_t subscriberCount() const { return list_->size(); }
    bool empty() const { return list_->empty(); }
    void clear() { list_ = std::make_shared<List>(); }

private:
    struct Key {
        const void* listener;
        std::type_index type;
        std::array<unsigned char, 2 * sizeof(void*)> method;
        bool operator==(const Key& o) const {
            return listener == o.listener && type == o.type && method == o.method;
        }
    };
    struct Entry {
        Key key;
        std::function<void(Args...)> call;
    };
    using List = std::vector<Entry>;

    template <class T>
    static Key keyOf(T* listener, void (T::*method)(Args...)) {
        static_assert(sizeof(method) <= 2 * sizeof(void*), "member function pointer too wide for the key");
        Key k{listener, std::type_index(typeid(T)), {}};
        std::memcpy(k.method.data(), &method, sizeof(method));
        return k;
    }

    std::shared_ptr<const List> list_ = std::make_shared<List>();
};

}  // namespace engine

#pragma once

#include <memory>
#include <type_traits>

#include "engine/core/Object.h"

namespace engine {

// A reference to a scene object or component that becomes empty when its target is
// destroyed. Scene fields, singletons and anything kept across frames use it.
// A target that was destroyed during the current frame also reads as empty, as
// game code expects of a destroyed object.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) { reset(p); }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) { reset(other.get()); }

    void reset(T* p = nullptr) {
        ptr_ = p;
        if (p) {
            life_ = static_cast<const Object*>(p)->lifetime();
        } else {
            life_.reset();
        }
    }

    T* get() const {
        if (!ptr_ || life_.expired()) return nullptr;
        if (static_cast<const Object*>(ptr_)->isDestroyed()) return nullptr;
        return ptr_;
    }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    operator T*() const { return get(); }

    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.get() == nullptr; }

private:
    T* ptr_ = nullptr;
    std::weak_ptr<void> life_;
};

class GameObject;
using ObjRef = Ref<GameObject>;

}  // namespace engine

#pragma once

#include <type_traits>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

// Showing and hiding what the controller's scene references point at: objects or the
// objects of components. An empty reference is an optional object that is not there.
namespace game::gcshow {

template <class T>
engine::GameObject* objectOf(const engine::Ref<T>& r) {
    if constexpr (std::is_same_v<T, engine::GameObject>) {
        return r.get();
    } else {
        T* c = r.get();
        return c ? c->gameObject() : nullptr;
    }
}

template <class T>
void set(const engine::Ref<T>& r, bool shown) {
    if (engine::GameObject* o = objectOf(r)) o->setActive(shown);
}

template <class T>
void setAll(const std::vector<engine::Ref<T>>& list, bool shown) {
    for (const auto& r : list) set(r, shown);
}

template <class T>
bool shownSelf(const engine::Ref<T>& r) {
    engine::GameObject* o = objectOf(r);
    return o && o->activeSelf();
}

}  // namespace game::gcshow

#pragma once

#include <type_traits>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

// A scene may leave out a part a component points at (the reference stays unset). These
// show, hide and ask about a part that is there, whether the reference names an object or
// a component on one, and do nothing (or answer "not shown") otherwise.
namespace engine {

template <class T>
GameObject* objectOf(const Ref<T>& r) {
    if constexpr (std::is_same_v<T, GameObject>) {
        return r.get();
    } else {
        T* c = r.get();
        return c ? c->gameObject() : nullptr;
    }
}

inline void setShown(GameObject* o, bool shown) {
    if (o) o->setActive(shown);
}

template <class T>
void setShown(const Ref<T>& r, bool shown) {
    setShown(objectOf(r), shown);
}

template <class T>
void setAllShown(const std::vector<Ref<T>>& list, bool shown) {
    for (const auto& r : list) setShown(r, shown);
}

// Entry `i` of a list of parts; an index outside the list does nothing.
inline void setShown(const std::vector<ObjRef>& list, long long i, bool shown) {
    if (i < 0 || i >= static_cast<long long>(list.size())) return;
    setShown(list[static_cast<size_t>(i)], shown);
}

// Shown on screen: the object and every parent active.
template <class T>
bool shownInHierarchy(const Ref<T>& r) {
    const GameObject* o = objectOf(r);
    return o && o->activeInHierarchy();
}

// Switched on itself, whatever its parents.
template <class T>
bool shownSelf(const Ref<T>& r) {
    const GameObject* o = objectOf(r);
    return o && o->activeSelf();
}

}  // namespace engine

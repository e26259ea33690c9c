#pragma once

#include <type_traits>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game {

// Shows or hides what a scene reference points at, whether it names an object or a
// component on one; an empty reference is skipped, as the game does with every
// optional object.
class SceneToggle {
public:
    static void set(engine::GameObject* o, bool shown) {
        if (o) o->setActive(shown);
    }
    template <class T>
    static void set(const engine::Ref<T>& r, bool shown) {
        if constexpr (std::is_same_v<T, engine::GameObject>) {
            set(r.get(), shown);
        } else {
            if (T* c = r.get()) set(c->gameObject(), shown);
        }
    }
    template <class T>
    static bool shown(const engine::Ref<T>& r) {
        engine::GameObject* o = nullptr;
        if constexpr (std::is_same_v<T, engine::GameObject>) {
            o = r.get();
        } else if (T* c = r.get()) {
            o = c->gameObject();
        }
        return o && o->activeInHierarchy();
    }
};

}  // namespace game

#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Runtime.h"

namespace game {

// Where a component that others reach through a static field publishes itself. It is a
// runtime service, so the published component belongs to one run: a restart of the app
// starts with the field empty, as a relaunched process would, and a destroyed component
// reads as empty at once.
template <class T>
struct InstanceSlot {
    engine::Ref<T> instance;

    static InstanceSlot& current() { return engine::Runtime::current().service<InstanceSlot<T>>(); }
    static T* get() {
        InstanceSlot* slot = engine::Runtime::serviceOfCurrentRun<InstanceSlot<T>>();
        return slot ? slot->instance.get() : nullptr;
    }
};

}  // namespace game

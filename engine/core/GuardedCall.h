#pragma once

#include <exception>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

// Calls one of a component's callbacks (`what` names it). A throwing callback is logged
// and the frame goes on, as one faulty component must not take the game down.
template <class F>
void guardedCall(Component& c, const char* what, F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        log::error("{} of {} on '{}' threw: {}", what, c.typeName(), c.gameObject() ? c.gameObject()->path() : "?",
                   e.what());
    }
}

}  // namespace engine

/*
 * Most methods here pass the call on with the component itself as the key: timed calls go to the
 * runtime's invoker, routines to its routine runner, and enabled changes to SceneGraph. The
 * timed-call and routine methods therefore need a current Runtime, while the state checks rely
 * only on the component and its owner.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneGraph.h"

namespace engine {

Component::Component() = default;
Component::~Component() = default;

Transform& Component::transform() const { return owner_->transform(); }

void Component::setEnabled(bool enabled) {
    // Setting the same value again must not report a change.
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    SceneGraph::componentEnabledChanged(*this);
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && owner_ && owner_->activeInHierarchy() && !isDestroyed();
}

void Component::invoke(std::string_view operation, float delay) {
    Runtime& rt = Runtime::current();
    // The due time is absolute game time: at time 10 with a delay of 2 it is 12. A rate of zero
    // marks a single call.
    rt.invoker().add(*this, std::string(operation), rt.time().time + delay, 0.0f);
}

void Component::invokeRepeating(std::string_view operation, float delay, float rate) {
    if (rate <= 0.0f) {
        log::warn("invokeRepeating of '{}' needs a positive rate; invoking once", operation);
    }
    Runtime& rt = Runtime::current();
    rt.invoker().add(*this, std::string(operation), rt.time().time + delay, rate);
}

void Component::cancelInvoke() { Runtime::current().invoker().cancel(*this, std::nullopt); }

void Component::cancelInvoke(std::string_view operation) { Runtime::current().invoker().cancel(*this, operation); }

bool Component::isInvoking() const { return Runtime::current().invoker().isInvoking(*this, std::nullopt); }

bool Component::isInvoking(std::string_view operation) const {
    return Runtime::current().invoker().isInvoking(*this, operation);
}

RoutineHandle Component::startRoutine(Routine routine) {
    // The enabled flag is not tested, so a disabled component on an active object can still start
    // routines. A refusal returns a default handle.
    if (!owner_ || !owner_->activeInHierarchy() || isDestroyed()) {
        log::warn("routine not started: {} on '{}' is not active", typeName(), owner_ ? owner_->path() : "?");
        return {};
    }
    return Runtime::current().routines().start(*this, std::move(routine));
}

void Component::stopRoutine(RoutineHandle handle) { Runtime::current().routines().stop(handle); }

void Component::stopAllRoutines() { Runtime::current().routines().stopAll(*this); }

const std::string& Component::typeName() const {
    // The name is returned by reference, so the empty one needs static storage to outlive the
    // call.
    static const std::string none;
    const ComponentType* t = Registry::instance().typeOf(*this);
    return t ? t->name : none;
}

}  // namespace engine

/*
 * Gives command handlers their access to the game through the host. The runtime and clock are
 * asked for on each call and not kept, so nothing here goes stale when the host restarts. Targets
 * are parsed first and then looked up in the current runtime. UnresolvedTarget reports an object
 * or reference that is absent at that moment, while ScriptError reports a target of the wrong
 * sort.
 */
#include "app/headless/scenario/ScenarioContext.h"

#include <cmath>

#include "app/headless/Interrupt.h"
#include "app/headless/scenario/ScenarioHost.h"
#include "app/headless/scenario/ScriptError.h"
#include "app/headless/scenario/TargetSpec.h"
#include "app/headless/scenario/UnresolvedTarget.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/store/SettingsStore.h"

namespace frontend {

engine::Runtime& ScenarioContext::runtime() { return host_.runtime(); }

engine::Clock& ScenarioContext::clock() { return host_.clock(); }

engine::SettingsStore& ScenarioContext::store() {
    engine::SettingsStore* s = runtime().store();
    if (!s) throw ScriptError("the game has no settings store open");
    return *s;
}

uint64_t ScenarioContext::framesFor(double seconds) const {
    // The small allowance keeps 1.0 s at 1/60 s per frame at 60 frames, not 61, when the
    // division lands a hair above a whole number.
    const double frames = std::ceil(seconds / host_.frameTime() - 1e-9);
    // Zero seconds gives a ceiling of minus zero and a negative time a negative count. Both return
    // 0, because converting a negative double to an unsigned type is undefined.
    return frames > 0.0 ? static_cast<uint64_t>(frames) : 0;
}

void ScenarioContext::runFrames(uint64_t n) {
    for (uint64_t i = 0; i < n; ++i) {
        // Asked before each frame, so a long wait can be stopped between two frames.
        if (Interrupt::requested()) throw ScriptError("interrupted");
        host_.runFrame();
    }
}

// Finds the object by its path, as the owner of a component, or by following a field that holds a
// reference. The caller gets a reference to an object the game owns.
engine::GameObject& ScenarioContext::object(const ScenarioToken& target) {
    const TargetSpec spec = TargetSpec::parse(target.text);
    const FieldResolver resolver(runtime());
    switch (spec.kind) {
        case TargetSpec::Kind::ObjectPath: {
            engine::GameObject* o = runtime().scenes().find(spec.objectPath);
            if (!o) throw UnresolvedTarget("no object " + spec.text + " in the loaded scenes");
            return *o;
        }
        case TargetSpec::Kind::Component: {
            engine::Component& c = resolver.component(spec.field.typeName, spec.field.instance);
            return *c.gameObject();
        }
        case TargetSpec::Kind::Field: {
            const engine::Value v = resolver.field(spec.field).get();
            if (auto* o = std::get_if<engine::GameObject*>(&v)) {
                // A null reference falls through to the "is empty" error below, whereas a field of
                // another type is refused at once.
                if (*o) return **o;
            } else if (auto* c = std::get_if<engine::Component*>(&v)) {
                if (*c) return *(*c)->gameObject();
            } else {
                throw ScriptError(spec.text + " does not refer to an object");
            }
            throw UnresolvedTarget(spec.text + " is empty");
        }
    }
    // Reached only if the kind is none of the cases above; a function returning a reference has
    // nothing else to give back.
    throw ScriptError("bad target " + spec.text);
}

FieldResolver::Field ScenarioContext::field(const ScenarioToken& path) {
    return FieldResolver(runtime()).field(FieldPath::parse(path.text));
}

FieldResolver::Operation ScenarioContext::operation(const ScenarioToken& path) {
    return FieldResolver(runtime()).operation(FieldPath::parse(path.text));
}

}  // namespace frontend

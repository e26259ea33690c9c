#include "app/headless/world/CountCommands.h"

#include <string>
#include <variant>

#include "app/headless/scenario/CheckResult.h"
#include "app/headless/scenario/Comparison.h"
#include "app/headless/scenario/FieldResolver.h"
#include "app/headless/scenario/Literals.h"
#include "app/headless/scenario/ScenarioCommand.h"
#include "app/headless/scenario/ScenarioContext.h"
#include "app/headless/scenario/ScenarioExtensions.h"
#include "app/headless/scenario/ScriptError.h"
#include "app/headless/scenario/TargetSpec.h"
#include "engine/core/Component.h"
#include "engine/core/Registry.h"
#include "engine/core/Runtime.h"

namespace frontend {

namespace {

// One pass over the live components: a script asks now and then, the game never does.
CheckResult countCheck(const ScenarioCommand& c, ScenarioContext& ctx) {
    const TargetSpec spec = TargetSpec::parse(c.args[0].text);
    const engine::ComponentType* type = engine::Registry::instance().find(spec.field.typeName);
    const bool activeOnly = c.form == 1;
    uint64_t n = 0;
    for (const engine::Component* comp : ctx.runtime().liveComponents()) {
        if (!comp || comp->isDestroyed() || !type->isInstance(comp)) continue;
        if (activeOnly && !comp->isActiveAndEnabled()) continue;
        ++n;
    }
    const size_t at = activeOnly ? 2 : 1;
    const Comparison cmp = *Comparison::parse(c.args[at].text);
    return {cmp.numbers(static_cast<double>(n), static_cast<double>(*literals::count(c.args[at + 1].text)), false),
            std::to_string(n)};
}

// Whether the reference the target names is set. Only its last step may be empty: an
// empty reference on the way to it, or no live instance to start from, is an unresolved
// target as anywhere else, so `wait-until` waits through it.
CheckResult referenceCheck(const ScenarioCommand& c, ScenarioContext& ctx) {
    const TargetSpec spec = TargetSpec::parse(c.args[0].text);
    const engine::Value v = FieldResolver(ctx.runtime()).field(spec.field).get();
    bool set = false;
    if (const auto* o = std::get_if<engine::GameObject*>(&v)) {
        set = *o != nullptr;
    } else if (const auto* comp = std::get_if<engine::Component*>(&v)) {
        set = *comp != nullptr;
    } else {
        throw ScriptError(spec.text + " holds " + literals::describe(v) + ", not a reference to an object");
    }
    const bool wantSet = c.name == "present";
    return {set == wantSet, set ? literals::describe(v) : "empty"};
}

}  // namespace

void installCountCommands(ScenarioExtensions& extensions) {
    // Form order matters to countCheck above.
    extensions.addExpectation("count", countCheck, Syntax{"<type> <op> <count>", "<type> active <op> <count>"});
    extensions.addExpectation("empty", referenceCheck, Syntax{"<reference>"});
    extensions.addExpectation("present", referenceCheck, Syntax{"<reference>"});
}

}  // namespace frontend

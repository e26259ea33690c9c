/*
 * Defines the script's expectations and evaluates each one against the running game.
 * addCheckingCommands pairs the written forms of an expectation with a check function. A check
 * takes its operands from c.args by position and, where there are several forms, branches on
 * c.form. It returns both the verdict and a text of what was found, so a failure can be reported
 * without reading the game again. A question that makes no sense for the thing it names throws
 * ScriptError instead of returning a false result.
 */
#include <algorithm>
#include <string>

#include "app/headless/scenario/BuiltinCommands.h"
#include "app/headless/scenario/Comparison.h"
#include "app/headless/scenario/Literals.h"
#include "app/headless/scenario/ScenarioCommandTable.h"
#include "app/headless/scenario/ScenarioContext.h"
#include "app/headless/scenario/ScriptError.h"
#include "app/headless/scenario/UnresolvedTarget.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/SpriteRegistry.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiQuery.h"

namespace frontend {

namespace {

using engine::SettingsStore;
using engine::TypeDesc;

// Precondition: the token is one of the six operators, because the parse result is dereferenced
// without a test. Use it only on arguments declared as <op>.
Comparison op(const ScenarioToken& t) { return *Comparison::parse(t.text); }
// The token must already be known to be a number. Forms declared with <number> or <count> call
// this directly, while fieldCheck and compareEnum test the token first, because a <value> may be a
// word or a quoted text.
double number(const ScenarioToken& t) { return *literals::number(t.text); }

// The second member reports the actual state, not the expected one: expecting true of a hidden
// object gives {false, "false"}. The expected token must read as a boolean.
CheckResult flag(bool actual, const ScenarioToken& expected) {
    return {actual == *literals::boolean(expected), actual ? "true" : "false"};
}

// What a stored key holds, as a failure message names it: "an int 5", "absent".
std::string storedAs(const SettingsStore& s, const std::string& key) {
    // The type is looked up first so that the getter matching the stored type is the one called.
    const auto type = s.typeOf(key);
    if (!type) return "absent";
    switch (*type) {
        case SettingsStore::ValueType::Int: return "an int " + std::to_string(s.getInt(key));
        case SettingsStore::ValueType::Float: return "a float " + literals::formatFloat(s.getFloat(key));
        case SettingsStore::ValueType::Text: return "a text " + literals::quoted(s.getString(key));
    }
    return "?";
}

// A stored value holds only with the type the script names: an int 5 is not a float 5,
// as the game reading it with the other type would get its default instead.
CheckResult storeCheck(const ScenarioCommand& c, ScenarioContext& ctx) {
    const SettingsStore& s = ctx.store();
    // This form has no leading type word, so its key is args[0] where the other three have it in
    // args[1]. It must return before the lines below, which read args[2] and args[3].
    if (c.form == 3) {
        const bool present = s.hasKey(c.args[0].text);
        const bool wanted = c.args[1].is("present");
        // Expecting absent of a key that holds an int 5 gives present = true and wanted = false,
        // so the check fails with "present (an int 5)".
        return {present == wanted, present ? "present (" + storedAs(s, c.args[0].text) + ")" : "absent"};
    }
    const std::string& key = c.args[1].text;
    const Comparison cmp = op(c.args[2]);
    const ScenarioToken& expected = c.args[3];
    const auto type = s.typeOf(key);
    switch (c.form) {
        case 0:
            // An absent key leaves the optional empty, which also differs from Int, so it fails
            // here with "absent". That happens before the operator is applied: even != does not
            // hold for a key that is missing or of another type.
            if (type != SettingsStore::ValueType::Int) return {false, storedAs(s, key)};
            return {cmp.numbers(s.getInt(key), number(expected), false), std::to_string(s.getInt(key))};
        case 1:
            if (type != SettingsStore::ValueType::Float) return {false, storedAs(s, key)};
            // The last argument turns on the float tolerance, so a stored 0.1f equals a written
            // 0.1. The int form passes false and compares exactly.
            return {cmp.numbers(s.getFloat(key), number(expected), true), literals::formatFloat(s.getFloat(key))};
        // Form 2, the text one; form 3 has already returned.
        default:
            if (type != SettingsStore::ValueType::Text) return {false, storedAs(s, key)};
            return {cmp.texts(s.getString(key), expected.text), literals::quoted(s.getString(key))};
    }
}

// Being noreturn matters to the callers: they dereference the parsed value right after a guard
// that calls this, and fieldCheck ends with such a call instead of a return.
[[noreturn]] void cannotCompare(const FieldResolver::Field& f, const std::string& what, const ScenarioToken& t) {
    throw ScriptError(f.path + " holds " + what + "; it cannot be compared with " + literals::written(t));
}

// An unquoted number is compared with the enum's underlying value, a quoted text with its name.
// With names Idle and Run and an actual value of 1, both == 1 and == "Run" hold, and the failure
// text would be "Run (1)".
CheckResult compareEnum(const FieldResolver::Field& f, int32_t actual, Comparison cmp, const ScenarioToken& t) {
    const std::vector<std::string>& names = f.type->enumNames;
    // A value that is negative or past the end of the list has no name and is reported as a bare
    // number.
    const bool named = actual >= 0 && static_cast<size_t>(actual) < names.size();
    const std::string got = named ? names[actual] + " (" + std::to_string(actual) + ")" : std::to_string(actual);
    if (!t.quoted) {
        if (!literals::number(t.text)) cannotCompare(f, "an enum", t);
        return {cmp.numbers(actual, number(t), false), got};
    }
    // A misspelt name would otherwise fail every == and satisfy every !=, so it is an error in the
    // script and not an outcome.
    if (std::find(names.begin(), names.end(), t.text) == names.end()) {
        throw ScriptError(f.path + " has no value named " + literals::quoted(t.text));
    }
    // Names would order alphabetically and not by enum value, so the ordering operators are
    // refused here; they remain available with a number.
    if (!cmp.isEquality()) throw ScriptError("enum names compare only with == or !=");
    return {cmp.texts(named ? names[actual] : std::string(), t.text), got};
}

// The type held by the value picks the comparison, and the token must suit it: a quoted text for a
// text, an unquoted number for an int or float. A mismatch throws, since no later state of the
// game could make it meaningful.
CheckResult fieldCheck(const ScenarioCommand& c, ScenarioContext& ctx) {
    const FieldResolver::Field f = ctx.field(c.args[0]);
    const Comparison cmp = op(c.args[1]);
    const ScenarioToken& t = c.args[2];
    if (f.type->kind == TypeDesc::Kind::List || f.type->kind == TypeDesc::Kind::Record) {
        throw ScriptError(f.path + " is a " + f.type->name + "; name one of its entries or fields");
    }
    const engine::Value v = f.get();
    // Enums arrive as int32_t too, so they must be taken out before the plain int branch, which
    // would reject a quoted name.
    if (f.type->kind == TypeDesc::Kind::Enum) {
        if (const auto* i = std::get_if<int32_t>(&v)) return compareEnum(f, *i, cmp, t);
    }
    const std::string got = literals::describe(v);
    if (auto* i = std::get_if<int32_t>(&v)) {
        if (t.quoted || !literals::number(t.text)) cannotCompare(f, "an int", t);
        return {cmp.numbers(*i, number(t), false), got};
    }
    if (auto* x = std::get_if<float>(&v)) {
        if (t.quoted || !literals::number(t.text)) cannotCompare(f, "a float", t);
        return {cmp.numbers(*x, number(t), true), got};
    }
    if (auto* b = std::get_if<bool>(&v)) {
        const auto expected = literals::boolean(t);
        if (!expected) cannotCompare(f, "a bool", t);
        if (!cmp.isEquality()) throw ScriptError("booleans compare only with == or !=");
        return {cmp.booleans(*b, *expected), got};
    }
    if (auto* s = std::get_if<std::string>(&v)) {
        if (!t.quoted) cannotCompare(f, "a text", t);
        return {cmp.texts(*s, t.text), got};
    }
    // Values of other types, such as a reference to a component, have no comparison; the message
    // describes the value itself.
    cannotCompare(f, got, t);
}

engine::GameObject& target(const ScenarioCommand& c, ScenarioContext& ctx) { return ctx.object(c.args[0]); }

CheckResult textCheck(const ScenarioCommand& c, ScenarioContext& ctx) {
    const engine::GameObject& o = target(c, ctx);
    // An input field shows what was typed into it; anything else shows its label.
    std::string shown;
    if (const engine::InputField* in = engine::inputFieldOf(o)) {
        shown = in->text;
    } else if (const engine::Text* label = engine::labelOf(o)) {
        shown = label->text;
    } else {
        throw ScriptError("no Text on " + c.args[0].text + " or below it");
    }
    return {op(c.args[1]).texts(shown, c.args[2].text), literals::quoted(shown)};
}

CheckResult fillCheck(const ScenarioCommand& c, ScenarioContext& ctx) {
    const engine::Image* image = engine::imageOf(target(c, ctx));
    if (!image) throw ScriptError("no Image on " + c.args[0].text + " or below it");
    return {op(c.args[1]).numbers(image->fillAmount(), number(c.args[2]), true),
            literals::formatFloat(image->fillAmount())};
}

// Every image on the target and below it, shown or hidden, that names a sprite shows
// a picture: a built-in shape or a model picture some sprite catalogue named. With a
// comparison, the number of model pictures among them compares so.
CheckResult picturesCheck(const ScenarioCommand& c, ScenarioContext& ctx) {
    const engine::GameObject& o = target(c, ctx);
    // The runtime may have no sprite service. A default-constructed registry then stands in, so
    // that every name still goes through the same resolve call.
    const engine::SpriteRegistry* sprites = ctx.runtime().findService<engine::SpriteRegistry>();
    const engine::SpriteRegistry none;
    int named = 0, models = 0;
    for (const engine::Image* image : o.getComponentsInChildren<engine::Image>(true)) {
        if (image->sprite.empty()) continue;
        ++named;
        const auto resolved = (sprites ? *sprites : none).resolve(image->sprite);
        if (!resolved.found()) {
            // The first name that does not resolve fails the check in both forms, whatever the
            // count would have been.
            return {false, image->gameObject()->path() + " names sprite " + literals::quoted(image->sprite) +
                               ", which is no picture"};
        }
        if (resolved.kind == engine::SpriteRegistry::Resolved::Kind::Model) ++models;
    }
    // Finding nothing to look at is a failure, so "== 0" holds only when at least one image names
    // a sprite and none of them is a model picture.
    if (named == 0) return {false, "no image that names a sprite"};
    const std::string got = std::to_string(models) + " model pictures";
    // The form with only a target has no args[1], so it must return before the comparison.
    if (c.form == 0) return {true, got};
    return {op(c.args[1]).numbers(models, number(c.args[2]), false), got};
}

// Only the target itself is searched, not its children. An object without a control is a script
// error, so expecting false does not hold for it.
CheckResult usableCheck(const ScenarioCommand& c, ScenarioContext& ctx) {
    const engine::Selectable* control = target(c, ctx).getComponent<engine::Selectable>();
    if (!control) throw ScriptError("no Button or other control on " + c.args[0].text);
    return flag(control->isUsable(), c.args[1]);
}

}  // namespace

// The position of a form in its Syntax list is the c.form its check sees, so picturesCheck depends
// on the order of its two forms as well.
void addCheckingCommands(ScenarioCommandTable& table) {
    // Form order matters to storeCheck above.
    table.declareExpectation("store", Syntax{"int <key> <op> <number>", "float <key> <op> <number>",
                                             "text <key> <op> <text>", "<key> absent|present"});
    table.setCheck("store", storeCheck);

    table.declareExpectation("field", Syntax{"<path> <op> <value>"});
    table.setCheck("field", fieldCheck);

    table.declareExpectation("active", Syntax{"<target> true|false"});
    table.setCheck("active", [](const ScenarioCommand& c, ScenarioContext& ctx) {
        return flag(target(c, ctx).activeInHierarchy(), c.args[1]);
    });

    // Whether the object is in the loaded scenes at all: a destroyed object is not, and
    // `active` cannot say so, as it needs the object to look at.
    table.declareExpectation("exists", Syntax{"<target> true|false"});
    table.setCheck("exists", [](const ScenarioCommand& c, ScenarioContext& ctx) {
        bool found = true;
        // Only UnresolvedTarget counts as "does not exist". Any other exception, such as one for a
        // malformed target, passes through and is not mistaken for false.
        try {
            target(c, ctx);
        } catch (const UnresolvedTarget&) {
            found = false;
        }
        return flag(found, c.args[1]);
    });

    table.declareExpectation("usable", Syntax{"<target> true|false"});
    table.setCheck("usable", usableCheck);

    table.declareExpectation("text", Syntax{"<target> <op> <text>"});
    table.setCheck("text", textCheck);

    table.declareExpectation("fill", Syntax{"<target> <op> <number>"});
    table.setCheck("fill", fillCheck);

    table.declareExpectation("pictures", Syntax{"<target>", "<target> <op> <count>"});
    table.setCheck("pictures", picturesCheck);

    table.declareExpectation("timescale", Syntax{"<op> <number>"});
    // There is no target here, so the operator is args[0] and the number args[1].
    table.setCheck("timescale", [](const ScenarioCommand& c, ScenarioContext& ctx) {
        const float scale = ctx.runtime().time().timeScale;
        return CheckResult{op(c.args[0]).numbers(scale, number(c.args[1]), true), literals::formatFloat(scale)};
    });

    table.declareExpectation("scene", Syntax{"<name>"});
    table.setCheck("scene", [](const ScenarioCommand& c, ScenarioContext& ctx) {
        const engine::Scene* active = ctx.runtime().scenes().activeScene();
        // Without an active scene the name stays empty, and the failure message says "no scene".
        const std::string name = active ? active->name() : std::string();
        return CheckResult{name == c.args[0].text, name.empty() ? "no scene" : name};
    });
}

}  // namespace frontend

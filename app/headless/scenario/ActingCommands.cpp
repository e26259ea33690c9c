/*
 * Lets a scenario script act on the running game by using controls, invoking operations, writing
 * fields and editing the settings store. The handlers resolve their target through the context,
 * convert the script's words strictly and then act. Failures are kept apart: ScriptError means the
 * line does not fit its target, ExpectationFailed means the control exists but could not be used
 * at that moment. Registration pairs each syntax with its handler, and the store handler picks its
 * action by the index of the matched alternative.
 */
#include <string>

#include "app/headless/scenario/BuiltinCommands.h"
#include "app/headless/scenario/ExpectationFailed.h"
#include "app/headless/scenario/Literals.h"
#include "app/headless/scenario/ScenarioCommandTable.h"
#include "app/headless/scenario/ScenarioContext.h"
#include "app/headless/scenario/ScriptError.h"
#include "app/headless/scenario/TargetSpec.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/UiQuery.h"

namespace frontend {

namespace {

using engine::OpInfo;
using engine::TypeDesc;

// Why a control refuses a player, in the words of a failure message.
std::string refusal(const engine::Selectable& s) {
    // Several reasons can hold at once and the first one found is named: a hidden button that is
    // also disabled is reported as hidden. The CanvasGroup is concluded by elimination, so this is
    // meant for a control that has just refused.
    if (!s.gameObject()->activeInHierarchy()) return "a hidden one";
    if (!s.enabled()) return "a disabled one";
    if (!s.interactable) return "one that is not interactable";
    return "one locked by a CanvasGroup";
}

std::string argumentKind(OpInfo::Arg a) {
    switch (a) {
        case OpInfo::Arg::None: return "no argument";
        case OpInfo::Arg::Int: return "a whole number";
        case OpInfo::Arg::Float: return "a number";
        case OpInfo::Arg::Bool: return "true or false";
        case OpInfo::Arg::Text: return "a quoted text";
        case OpInfo::Arg::Object: return "a target";
    }
    return "?";
}

// The argument a script wrote, converted only where no information is lost: 2.5 is not
// silently truncated into an int operation, and 1 does not pass for true.
engine::Value argument(OpInfo::Arg kind, const ScenarioToken& t, ScenarioContext& ctx) {
    switch (kind) {
        case OpInfo::Arg::Int:
            // A quoted number is a text, so "5" in quotes does not pass for the int 5.
            if (auto i = t.quoted ? std::nullopt : literals::int32(t.text)) return *i;
            break;
        case OpInfo::Arg::Float:
            if (auto n = t.quoted ? std::nullopt : literals::number(t.text)) return static_cast<float>(*n);
            break;
        case OpInfo::Arg::Bool:
            if (auto b = literals::boolean(t)) return *b;
            break;
        case OpInfo::Arg::Text:
            if (t.quoted) return t.text;
            break;
        case OpInfo::Arg::Object:
            // The value carries a plain pointer to the object and does not own it; call uses it
            // right away.
            if (TargetSpec::looksLikeTarget(t.text)) return &ctx.object(t);
            break;
        case OpInfo::Arg::None: break;
    }
    // The empty value means that nothing fitted. The caller turns it into an error naming the
    // expected kind, so each failed case above just breaks.
    return {};
}

void call(const ScenarioCommand& c, ScenarioContext& ctx) {
    const FieldResolver::Operation op = ctx.operation(c.args[0]);
    const OpInfo::Arg kind = op.op->arg;
    engine::Value v;
    // The argument count is checked against the operation's declared kind in both directions. Past
    // these checks v is empty exactly when the operation takes no argument.
    if (c.args.size() == 1) {
        if (kind != OpInfo::Arg::None) throw ScriptError(op.path + " takes " + argumentKind(kind) + ", got nothing");
    } else {
        if (kind == OpInfo::Arg::None) throw ScriptError(op.path + " takes no argument");
        v = argument(kind, c.args[1], ctx);
        if (std::holds_alternative<std::monostate>(v)) {
            throw ScriptError(op.path + " takes " + argumentKind(kind) + ", got " + literals::written(c.args[1]));
        }
    }
    // The kind was right at this point, so a false result is the operation itself turning the call
    // down.
    if (!op.op->invoke(op.self, v)) throw ScriptError(op.path + " refused its argument");
}

// What `set` may write into a field of this kind, converted as strictly as `argument`.
engine::Value fieldValue(const FieldResolver::Field& f, const ScenarioToken& t) {
    const TypeDesc& type = *f.type;
    switch (type.kind) {
        case TypeDesc::Kind::Int:
            if (auto i = t.quoted ? std::nullopt : literals::int32(t.text)) return *i;
            throw ScriptError(f.path + " is an int field; expected a whole number, got " + literals::written(t));
        case TypeDesc::Kind::Enum:
            if (auto i = t.quoted ? std::nullopt : literals::int32(t.text)) {
                // When the names are known, the number must be the position of one: with three
                // names 0 to 2 pass, 3 and -1 do not. Without names there is no range to check and
                // any int32 is taken.
                if (type.enumNames.empty() || (*i >= 0 && static_cast<size_t>(*i) < type.enumNames.size())) return *i;
            }
            if (t.quoted) {
                for (size_t i = 0; i < type.enumNames.size(); ++i) {
                    // A quoted name is stored as its position, so the second name gives 1. The
                    // match is exact, including case.
                    if (type.enumNames[i] == t.text) return static_cast<int32_t>(i);
                }
            }
            throw ScriptError(f.path + " is an enum field; expected one of its names or numbers, got " +
                              literals::written(t));
        case TypeDesc::Kind::Float:
            if (auto n = t.quoted ? std::nullopt : literals::number(t.text)) return static_cast<float>(*n);
            throw ScriptError(f.path + " is a float field; expected a number, got " + literals::written(t));
        case TypeDesc::Kind::Bool:
            if (auto b = literals::boolean(t)) return *b;
            throw ScriptError(f.path + " is a bool field; expected true or false, got " + literals::written(t));
        case TypeDesc::Kind::Text:
            if (t.quoted) return t.text;
            throw ScriptError(f.path + " is a text field; expected a quoted text, got " + literals::written(t));
        // The field declares no kind to check against, so the literal is taken as it reads.
        case TypeDesc::Kind::Any: return literals::value(t);
        default:
            // Kinds without a case above, such as lists and records, have no literal a script
            // could write.
            throw ScriptError(f.path + " is a " + type.name + " field; set writes numbers, booleans and texts");
    }
}

void set(const ScenarioCommand& c, ScenarioContext& ctx) {
    const FieldResolver::Field f = ctx.field(c.args[0]);
    // Tested before the value is converted, so a read-only field is reported as such even when the
    // value would not fit either.
    if (f.isReadOnly()) throw ScriptError(f.path + " is read-only");
    if (!f.set(fieldValue(f, c.args[1]))) throw ScriptError(f.path + " refused " + literals::written(c.args[1]));
}

void store(const ScenarioCommand& c, ScenarioContext& ctx) {
    engine::SettingsStore& s = ctx.store();
    // The fixed words count as arguments. The set forms have four (set, type, key, value), which
    // puts the key at index 2; delete has two, which puts it at index 1.
    const std::string& key = c.args.size() > 2 ? c.args[2].text : c.args[1].text;
    switch (c.form) {
        // The syntax has already accepted this word as an int, so the parsed result is
        // dereferenced directly. The same goes for the number in the next case, which is then
        // narrowed to float.
        case 0: s.setInt(key, *literals::int32(c.args[3].text)); break;
        case 1: s.setFloat(key, static_cast<float>(*literals::number(c.args[3].text))); break;
        case 2: s.setString(key, c.args[3].text); break;
        // Form 3, the delete form.
        default: s.deleteKey(key); break;
    }
}

void press(const ScenarioCommand& c, ScenarioContext& ctx) {
    engine::GameObject& o = ctx.object(c.args[0]);
    engine::Button* b = engine::buttonOf(o);
    if (!b) throw ScriptError("no Button on " + c.args[0].text);
    // refusal is called after the failed press and reads the control's present state to find the
    // reason.
    if (!b->press()) throw ExpectationFailed("a usable button on " + c.args[0].text, refusal(*b));
}

void type(const ScenarioCommand& c, ScenarioContext& ctx) {
    engine::GameObject& o = ctx.object(c.args[0]);
    engine::InputField* in = engine::inputFieldOf(o);
    if (!in) throw ScriptError("no InputField on " + c.args[0].text);
    // Uses the same split as press: a missing field is a script error, an unusable one a failed
    // expectation.
    if (!in->typeText(c.args[1].text)) {
        throw ExpectationFailed("a usable input field on " + c.args[0].text, refusal(*in));
    }
}

}  // namespace

void addActingCommands(ScenarioCommandTable& table) {
    table.declareCommand("press", Syntax{"<target>"});
    table.setRun("press", press);

    // Two alternatives, yet the handler tells them apart by the number of arguments and not by
    // c.form.
    table.declareCommand("call", Syntax{"<path>", "<path> <arg>"});
    table.setRun("call", call);

    table.declareCommand("set", Syntax{"<path> <value>"});
    table.setRun("set", set);

    // Form order matters to `store` above.
    table.declareCommand("store",
                         Syntax{"set int <key> <int>", "set float <key> <number>", "set text <key> <text>", "delete <key>"});
    table.setRun("store", store);

    table.declareCommand("type", Syntax{"<target> <text>"});
    table.setRun("type", type);

    table.declareCommand("show", Syntax{"<target>"});
    // Switches the object itself, whatever it is. No control is needed, and the usability rules of
    // press and type do not apply.
    table.setRun("show", [](const ScenarioCommand& c, ScenarioContext& ctx) { ctx.object(c.args[0]).setActive(true); });
    table.declareCommand("hide", Syntax{"<target>"});
    table.setRun("hide", [](const ScenarioCommand& c, ScenarioContext& ctx) { ctx.object(c.args[0]).setActive(false); });
}

}  // namespace frontend

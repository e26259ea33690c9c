/*
 * Compiles the syntax forms of a command into lists of elements and matches a command's words
 * against them. The constructor does the compiling through parseElement(); match() then tries the
 * forms with matchForm(), which asks fits() about one word at a time. A word that fails may leave
 * a specific reason in detail, and otherwise describe() says what was wanted. Type names are
 * looked up in the engine's registry, so types must be registered before a script is parsed.
 */
#include "app/headless/scenario/Syntax.h"

#include <algorithm>
#include <stdexcept>

#include "app/headless/scenario/Comparison.h"
#include "app/headless/scenario/FieldPath.h"
#include "app/headless/scenario/Literals.h"
#include "app/headless/scenario/ScriptError.h"
#include "app/headless/scenario/TargetSpec.h"
#include "engine/core/Registry.h"

namespace frontend {

namespace {
bool knownType(const std::string& name, std::string& detail) {
    if (engine::Registry::instance().find(name)) return true;
    detail = "unknown type \"" + name + "\"";
    return false;
}

// A known type, and one that has instances to count when the path numbers one.
bool knownTypeOf(const FieldPath& path, std::string& detail) {
    // This check comes first because the next line dereferences the result of find() for the same
    // name.
    if (!knownType(path.typeName, detail)) return false;
    if (!path.instance || engine::Registry::instance().find(path.typeName)->isComponent()) return true;
    detail = path.typeName + " is a process-wide type: it has one instance, not #" + std::to_string(*path.instance);
    return false;
}

// An @ target of the wanted kind, with a registered type.
bool typedTarget(const ScenarioToken& t, TargetSpec::Kind kind, std::string& detail) {
    // Returning false with detail still empty makes match() fall back on the general description
    // of the element.
    if (t.quoted || t.text.empty() || t.text.front() != '@') return false;
    try {
        const TargetSpec spec = TargetSpec::parse(t.text);
        if (spec.kind != kind) return false;
        return knownTypeOf(spec.field, detail);
    } catch (const ScriptError& err) {
        detail = err.what();
        return false;
    }
}
}  // namespace

// Splits each form at its blanks. Forms keep their order, since the index that match() returns is
// a position in this list, and an empty form is kept as one that takes no words.
Syntax::Syntax(std::initializer_list<std::string_view> forms) {
    for (std::string_view form : forms) {
        std::vector<Element> elements;
        size_t i = 0;
        while (i < form.size()) {
            if (form[i] == ' ') {
                ++i;
                continue;
            }
            // find() gives npos for the last word, and min turns that into the end of the form.
            const size_t end = std::min(form.find(' ', i), form.size());
            elements.push_back(parseElement(form.substr(i, end - i)));
            i = end;
        }
        forms_.push_back(std::move(elements));
    }
}

// Expects a piece that is not empty, as the constructor passes. The size test leaves a bare "..."
// as a literal word, so front() below still has a character to read.
Syntax::Element Syntax::parseElement(std::string_view p) {
    Element e;
    if (p.size() > 3 && p.substr(p.size() - 3) == "...") {
        e.repeated = true;
        p.remove_suffix(3);
    }
    if (p.front() == '<') {
        static const std::pair<std::string_view, Element::Kind> kinds[] = {
            {"<number>", Element::Kind::Number}, {"<seconds>", Element::Kind::Seconds},
            {"<count>", Element::Kind::Count},   {"<int>", Element::Kind::Int},
            {"<text>", Element::Kind::Text},     {"<name>", Element::Kind::Name},
            {"<key>", Element::Kind::Name},      {"<op>", Element::Kind::Op},
            {"<value>", Element::Kind::Value},   {"<target>", Element::Kind::Target},
            {"<path>", Element::Kind::Path},     {"<arg>", Element::Kind::Arg},
            {"<type>", Element::Kind::Type},     {"<reference>", Element::Kind::Reference},
            {"<colour>", Element::Kind::Colour}, {"<distance>", Element::Kind::Distance},
        };
        for (const auto& [name, kind] : kinds) {
            if (p == name) {
                e.kind = kind;
                return e;
            }
        }
        // A wrong placeholder is a mistake in a command's declaration and not in a script, hence
        // logic_error and not ScriptError.
        throw std::logic_error("unknown placeholder in scenario syntax: " + std::string(p));
    }
    size_t i = 0;
    // Cuts the alternatives apart at the bars: "on|off" finds a bar at 2 and stores "on", then
    // finds none from 3 and stores "off".
    while (true) {
        const size_t bar = p.find('|', i);
        e.words.emplace_back(p.substr(i, bar == std::string_view::npos ? std::string_view::npos : bar - i));
        if (bar == std::string_view::npos) break;
        i = bar + 1;
    }
    return e;
}

std::string Syntax::listed(const std::vector<std::string>& choices) {
    std::string out;
    // Only the last item is joined with "or": three choices a, b and c read "a, b or c", and two
    // read "a or b".
    for (size_t i = 0; i < choices.size(); ++i) {
        if (i > 0) out += i + 1 == choices.size() ? " or " : ", ";
        out += choices[i];
    }
    return out;
}

std::string Syntax::describe(const Element& e) {
    switch (e.kind) {
        case Element::Kind::Literal: return listed(e.words);
        case Element::Kind::Number: return "a number";
        // The limit is written out here and in the wait-until message of ScenarioScript.cpp, so
        // both texts must change along with kLongestWait.
        case Element::Kind::Seconds: return "a number of seconds from 0 to 10000000";
        case Element::Kind::Count: return "a whole number >= 0";
        case Element::Kind::Int: return "a whole number";
        case Element::Kind::Text: return "a quoted text";
        case Element::Kind::Name: return "a name";
        case Element::Kind::Op: return "a comparison (== != < <= > >=)";
        case Element::Kind::Value: return "a number, true, false or a quoted text";
        case Element::Kind::Target: return "a target (/Path/To/Object or @Type…)";
        case Element::Kind::Path: return "Type.member";
        case Element::Kind::Arg: return "a number, true, false, a quoted text or a target";
        case Element::Kind::Type: return "a component type (@Type)";
        case Element::Kind::Reference: return "a reference field (@Type.member…)";
        case Element::Kind::Colour: return "a colour (#RRGGBB or #RRGGBBAA)";
        case Element::Kind::Distance: return "a distance >= 0 in metres";
    }
    return "?";
}

// The tests use the same parsers as the handlers, so a word that fits here can be converted again
// without failing. Most kinds refuse a quoted word, since quotes mark plain data.
bool Syntax::fits(const Element& e, const ScenarioToken& t, std::string& detail) {
    using K = Element::Kind;
    switch (e.kind) {
        case K::Literal:
            return !t.quoted && std::find(e.words.begin(), e.words.end(), t.text) != e.words.end();
        case K::Number: return !t.quoted && literals::number(t.text).has_value();
        case K::Seconds: {
            const auto n = t.quoted ? std::nullopt : literals::number(t.text);
            return n && *n >= 0.0 && *n <= kLongestWait;
        }
        case K::Count: return !t.quoted && literals::count(t.text).has_value();
        case K::Int: return !t.quoted && literals::int32(t.text).has_value();
        case K::Text: return t.quoted;
        // Quoted or not, so a name that holds blanks can be written in quotes.
        case K::Name: return !t.text.empty();
        case K::Op: return !t.quoted && Comparison::parse(t.text).has_value();
        case K::Value: return !std::holds_alternative<std::monostate>(literals::value(t));
        case K::Arg:
            // An unquoted word that looks like a target is judged only as one, so a bad target
            // keeps its own reason and is not tried as a value. The temporary element does not
            // outlive the call: matchForm() records the original one, and messages still describe
            // an argument.
            if (!t.quoted && TargetSpec::looksLikeTarget(t.text)) return fits(Element{K::Target, {}, false}, t, detail);
            return fits(Element{K::Value, {}, false}, t, detail);
        case K::Target: {
            if (!TargetSpec::looksLikeTarget(t.text)) return false;
            try {
                const TargetSpec spec = TargetSpec::parse(t.text);
                // An object path passes on its form alone, because the scene that holds the object
                // may be loaded only once the script runs.
                return spec.kind == TargetSpec::Kind::ObjectPath || knownTypeOf(spec.field, detail);
            } catch (const ScriptError& err) {
                detail = err.what();
                return false;
            }
        }
        case K::Path: {
            if (t.quoted) return false;
            std::string why;
            const auto path = FieldPath::tryParse(t.text, why);
            if (!path) {
                detail = "bad field path \"" + t.text + "\": " + why;
                return false;
            }
            // A type name alone parses as a path but names no member.
            if (path->members.empty()) {
                detail = "expected Type.member, got " + t.text;
                return false;
            }
            return knownTypeOf(*path, detail);
        }
        case K::Type: {
            if (!typedTarget(t, TargetSpec::Kind::Component, detail)) return false;
            // typedTarget() has already parsed this text and found its type, so neither this parse
            // nor the lookup below can fail.
            const TargetSpec spec = TargetSpec::parse(t.text);
            if (spec.field.instance) {
                detail = "expected a type, got the instance " + t.text;
                return false;
            }
            if (!engine::Registry::instance().find(spec.field.typeName)->isComponent()) {
                detail = spec.field.typeName + " is a process-wide type, not a component on an object";
                return false;
            }
            return true;
        }
        // Confirms the type and the form of the target; nothing here looks up the member.
        case K::Reference: return typedTarget(t, TargetSpec::Kind::Field, detail);
        case K::Colour: return !t.quoted && literals::colour(t.text).has_value();
        case K::Distance: {
            const auto n = t.quoted ? std::nullopt : literals::number(t.text);
            return n && *n >= 0.0;
        }
    }
    return false;
}

// Walks the form and the words in step, without going back. On failure miss holds the index of the
// word, the element that refused it and any specific reason. Its element pointer leads into
// forms_, and null means that words were left over.
bool Syntax::matchForm(const std::vector<Element>& form, const std::vector<ScenarioToken>& args, Miss& miss) const {
    size_t at = 0;
    for (const Element& e : form) {
        if (e.repeated) {
            // A repeated element takes all the remaining words or fails, and no words at all is
            // fine. It therefore belongs at the end of a form, as an ordinary element after it
            // would find nothing left.
            while (at < args.size()) {
                std::string detail;
                if (!fits(e, args[at], detail)) {
                    miss = Miss{at, &e, detail};
                    return false;
                }
                ++at;
            }
            continue;
        }
        std::string detail;
        // The length is tested first, so running out of words is a miss at args.size() with no
        // detail.
        if (at >= args.size() || !fits(e, args[at], detail)) {
            miss = Miss{at, &e, detail};
            return false;
        }
        ++at;
    }
    if (at < args.size()) {
        miss = Miss{at, nullptr, ""};
        return false;
    }
    return true;
}

// The first form that fits wins, so a narrow form must stand before a wider one that takes the
// same words. Otherwise the error comes from the forms that got furthest. With forms "on|off" and
// "set <number>" and the words "set x", the misses are at 0 and 1, so the message is "expected a
// number, got x".
size_t Syntax::match(const std::vector<ScenarioToken>& args) const {
    std::vector<Miss> misses;
    for (size_t f = 0; f < forms_.size(); ++f) {
        Miss miss;
        if (matchForm(forms_[f], args, miss)) return f;
        misses.push_back(std::move(miss));
    }
    // Report where the closest form stopped fitting, merging what the forms that got
    // that far would have accepted there.
    size_t furthest = 0;
    for (const Miss& m : misses) furthest = std::max(furthest, m.position);
    // Literal words of several forms read as one choice: "int, float or text".
    std::vector<std::string> words, others;
    // Several forms often want the same thing at the same place, so an item already listed is not
    // added again.
    auto add = [](std::vector<std::string>& list, const std::string& item) {
        if (std::find(list.begin(), list.end(), item) == list.end()) list.push_back(item);
    };
    for (const Miss& m : misses) {
        if (m.position != furthest) continue;
        // A specific reason replaces the merged list, and the earliest form that has one wins.
        if (!m.detail.empty()) throw ScriptError(m.detail);
        if (!m.element) add(others, "the end of the line");
        else if (m.element->kind == Element::Kind::Literal) for (const std::string& w : m.element->words) add(words, w);
        else add(others, describe(*m.element));
    }
    // Joined into a single item at the front, so that keywords come before the descriptions.
    if (!words.empty()) others.insert(others.begin(), listed(words));
    std::string message = "expected ";
    for (size_t i = 0; i < others.size(); ++i) {
        if (i > 0) message += " or ";
        message += others[i];
    }
    message += ", got ";
    // When the furthest form ran out of words there is no word to index.
    message += furthest < args.size() ? literals::written(args[furthest]) : std::string("nothing");
    throw ScriptError(message);
}

}  // namespace frontend

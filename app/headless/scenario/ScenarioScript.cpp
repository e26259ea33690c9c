/*
 * Parses a whole script into commands, checking each against the command table before any of them
 * runs. parse() cuts the text into rows, has ScenarioLexer split them, and passes the words to
 * command(), which hands expectations on to expectation(). These helpers throw errors without a
 * line number, and parse() adds it. The first error ends the parse, so no partial script is
 * returned.
 */
#include "app/headless/scenario/ScenarioScript.h"

#include "app/headless/scenario/Literals.h"
#include "app/headless/scenario/ScenarioCommandTable.h"
#include "app/headless/scenario/ScenarioLexer.h"
#include "app/headless/scenario/ScriptError.h"
#include "app/headless/scenario/Syntax.h"

namespace frontend {

namespace {

// Serves both "expect" and "wait-until"; context is the word that messages start with.
ScenarioCommand expectation(std::vector<ScenarioToken> words, const ScenarioCommandTable& table, int line,
                            const std::string& context) {
    if (words.empty()) throw ScriptError(context + ": expected what to check, got nothing");
    ScenarioCommand c;
    c.line = line;
    c.expectation = true;
    c.name = words.front().text;
    // A quoted word is data, so it cannot name an expectation even if its text matches one.
    const ScenarioCommandTable::Entry* entry = words.front().quoted ? nullptr : table.expectation(c.name);
    if (!entry) {
        std::string hint = c.name == "expect" ? " (write the expectation without \"expect\")" : "";
        throw ScriptError(context + ": unknown expectation " + literals::written(words.front()) + hint);
    }
    c.args.assign(words.begin() + 1, words.end());
    try {
        c.form = entry->syntax.match(c.args);
    } catch (const ScriptError& e) {
        throw ScriptError("expect " + c.name + ": " + e.what());
    }
    // Tested after the syntax, so wrong arguments are reported even for a name that has no
    // handler.
    if (!entry->hasHandler()) throw ScriptError("expect " + c.name + " is not available yet");
    return c;
}

// Needs at least one word, which parse() ensures by skipping empty rows. "expect" and "wait-until"
// are dealt with before the table is asked, so they need no entry there.
ScenarioCommand command(std::vector<ScenarioToken> words, const ScenarioCommandTable& table, int line) {
    const ScenarioToken& head = words.front();
    if (head.quoted) throw ScriptError("expected a command, got " + literals::written(head));
    std::vector<ScenarioToken> rest(words.begin() + 1, words.end());
    if (head.text == "expect") return expectation(std::move(rest), table, line, "expect");
    if (head.text == "wait-until") {
        const size_t n = rest.size();
        // A plain double (not an optional) keeps g++ 12's maybe-uninitialized report quiet.
        double seconds = -1.0;
        // -1 marks a missing or unreadable number, and the range test below refuses it.
        if (n >= 2 && !rest[n - 1].quoted) seconds = literals::number(rest[n - 1].text).value_or(-1.0);
        // Three words are the least: one for the expectation, then "within" and the seconds. The
        // count is tested first so that rest[n - 2] exists.
        if (n < 3 || !rest[n - 2].is("within") || !(seconds >= 0.0) || seconds > Syntax::kLongestWait) {
            throw ScriptError("wait-until: expected an expectation followed by \"within S\" (S seconds from 0 to "
                              "10000000)");
        }
        ScenarioCommand c;
        c.line = line;
        c.name = head.text;
        c.within = seconds;
        // The last two words must be copied before the resize drops them. With `wait-until text A
        // within 5`, n is 4: args gets "within 5" and the expectation gets "text A".
        c.args.assign(rest.end() - 2, rest.end());
        rest.resize(n - 2);
        c.condition = std::make_shared<ScenarioCommand>(expectation(std::move(rest), table, line, "wait-until"));
        return c;
    }
    const ScenarioCommandTable::Entry* entry = table.command(head.text);
    if (!entry) throw ScriptError("unknown command \"" + head.text + "\"");
    ScenarioCommand c;
    c.line = line;
    c.name = head.text;
    c.args = std::move(rest);
    try {
        c.form = entry->syntax.match(c.args);
    } catch (const ScriptError& e) {
        throw ScriptError(c.name + ": " + e.what());
    }
    if (!entry->hasHandler()) throw ScriptError(c.name + " is not available yet");
    return c;
}

}  // namespace

ScenarioScript ScenarioScript::parse(std::string_view text, const ScenarioCommandTable& table) {
    ScenarioScript script;
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);  // a byte-order mark some editors add
    int line = 0;
    while (!text.empty()) {
        ++line;
        const size_t end = text.find('\n');
        // On a last row without a newline, end is npos and substr takes all that remains.
        const std::string_view row = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        try {
            std::vector<ScenarioToken> words = ScenarioLexer::split(row);
            // Blank and comment rows store nothing but have been counted, so later line numbers
            // stay right.
            if (words.empty()) continue;
            script.commands_.push_back(command(std::move(words), table, line));
        } catch (const ScriptError& e) {
            throw ScriptError(e.what(), line);
        }
    }
    return script;
}

}  // namespace frontend

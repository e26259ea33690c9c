/*
 * Checks how the words of a script line are matched against a list of written forms. Both tests
 * are tables: the lexer splits a row's words, Syntax matches them, and one helper turns the
 * outcome into text, so fits and failures share a column. Type names are looked up while matching,
 * so the probe types are registered before a table runs.
 */
#include <gtest/gtest.h>

#include "app/headless/scenario/ScenarioLexer.h"
#include "app/headless/scenario/ScriptError.h"
#include "app/headless/scenario/Syntax.h"
#include "ScnProbe.h"

using frontend::Syntax;

namespace {

// Returns the matching form's index as decimal text, or the message of the ScriptError. Splitting
// sits inside the try too, so a lexer error is compared like a matching error; another exception
// type escapes and fails the test.
std::string matchOf(const Syntax& s, std::string_view args) {
    try {
        return std::to_string(s.match(frontend::ScenarioLexer::split(args)));
    } catch (const frontend::ScriptError& e) {
        return e.what();
    }
}

struct SyntaxCase {
    const char* args;
    const char* result;  // the matching form's index, or the message
};

TEST(Syntax, PicksTheFirstFittingFormAndReportsWhereTheClosestOneFailed) {
    lab::registerTypes();
    const Syntax store{"set int <key> <int>", "set float <key> <number>", "set text <key> <text>", "delete <key>"};
    // With no fit, the message comes from the form that got furthest. For set int coins 1.5 the
    // first form accepts three words while the others stop sooner, so only its complaint appears.
    // For set bool k true three forms stop at the same word and their alternatives are joined.
    const SyntaxCase cases[] = {
        {"set int coins 5", "0"},
        {"set float f -0.5", "1"},
        {"set text \"a key\" \"v\"", "2"},
        {"delete coins", "3"},
        {"set int coins 1.5", "expected a whole number, got 1.5"},
        {"set text k 5", "expected a quoted text, got 5"},
        {"set bool k true", "expected int, float or text, got bool"},
        {"put k", "expected set or delete, got put"},
        {"delete", "expected a name, got nothing"},
        {"delete a b", "expected the end of the line, got b"},
        {"", "expected set or delete, got nothing"},
    };
    for (const auto& c : cases) EXPECT_EQ(matchOf(store, c.args), c.result) << c.args;
}

TEST(Syntax, PlaceholdersCheckTheirWords) {
    lab::registerTypes();
    // Positions in messages count from 1: in ScnProbe.[0] the bracket is the tenth character. A #
    // needs six or eight hex digits to be a colour; #12AB has four, so it is dropped as a comment
    // and the placeholder gets nothing.
    const SyntaxCase cases[] = {
        {"<seconds>|0.5", "0"},
        {"<seconds>|-1", "expected a number of seconds from 0 to 10000000, got -1"},
        {"<count>|3", "0"},
        {"<count>|3.5", "expected a whole number >= 0, got 3.5"},
        {"<op>|<=", "0"},
        {"<op>|=", "expected a comparison (== != < <= > >=), got ="},
        {"<value>|\"t\"", "0"},
        {"<value>|maybe", "expected a number, true, false or a quoted text, got maybe"},
        {"<target>|\"/A B/C\"", "0"},
        {"<target>|@ScnProbe.slots[0]", "0"},
        {"<target>|@NoSuchType", "unknown type \"NoSuchType\""},
        {"<target>|/A//B", "bad target \"/A//B\": an object name is missing"},
        {"<target>|Canvas", "expected a target (/Path/To/Object or @Type…), got Canvas"},
        {"<path>|ScnProbe.count", "0"},
        {"<path>|ScnProbe", "expected Type.member, got ScnProbe"},
        {"<path>|Nope.count", "unknown type \"Nope\""},
        {"<path>|ScnProbe.[0]", "bad field path \"ScnProbe.[0]\": unexpected '[' at position 10"},
        {"<arg>|/Canvas", "0"},
        {"<arg>|@Nope", "unknown type \"Nope\""},
        {"<arg>|2.5", "0"},
        {"<arg>...|1 2 \"x\" true", "0"},
        {"<arg>...|", "0"},
        {"<type>|@ScnProbe", "0"},
        {"<type>|@ScnProbe#1", "expected a type, got the instance @ScnProbe#1"},
        {"<type>|@ScnProbe.count", "expected a component type (@Type), got @ScnProbe.count"},
        {"<type>|@OV_SaveData", "OV_SaveData is a process-wide type, not a component on an object"},
        {"<type>|@Nope", "unknown type \"Nope\""},
        {"<reference>|@ScnProbe#2.panel", "0"},
        {"<reference>|@ScnProbe", "expected a reference field (@Type.member…), got @ScnProbe"},
        {"<reference>|/Canvas", "expected a reference field (@Type.member…), got /Canvas"},
        {"<target>|@ScnProbe#3", "0"},
        {"<target>|@ScnProbe#x", "bad target \"@ScnProbe#x\": expected an instance number (a whole number >= 0) after \"ScnProbe#\""},
        {"<path>|OV_SaveData#0.coins", "OV_SaveData is a process-wide type: it has one instance, not #0"},
        // A colour never starts a line: there it would be a comment.
        {"== <colour>|== #12AB34", "0"},
        {"== <colour>|== #12AB34cd", "0"},
        {"== <colour>|== \"#12AB34\"", "expected a colour (#RRGGBB or #RRGGBBAA), got \"#12AB34\""},
        {"== <colour>|== #12AB", "expected a colour (#RRGGBB or #RRGGBBAA), got nothing"},
        {"<distance>|0", "0"},
        {"<distance>|2.5", "0"},
        {"<distance>|-0.5", "expected a distance >= 0 in metres, got -0.5"},
    };
    for (const auto& c : cases) {
        const std::string spec = c.args;
        // The first bar separates form from words. In <count>|3.5 it is at index 7, so the words
        // start at 8.
        const size_t bar = spec.find('|');
        const Syntax s{spec.substr(0, bar)};
        EXPECT_EQ(matchOf(s, spec.substr(bar + 1)), c.result) << c.args;
    }
}

}  // namespace

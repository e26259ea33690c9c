#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "app/headless/scenario/ScenarioToken.h"

namespace frontend {

// The argument forms of one command, written as patterns, e.g. for `store`:
//   "set int <key> <int>", "set text <key> <text>", "delete <key>".
// A pattern element is a literal word, alternatives "on|off", or a placeholder:
//   <number>  decimal number            <seconds> 0 to kLongestWait  <count> whole number >= 0
//   <int>     whole 32-bit number       <text>    quoted text      <name>/<key> any word
//   <op>      == != < <= > >=           <value>   number, true, false or quoted text
//   <target>  /Path or @Type…           <path>    Type.member…     <arg>     value or target
//   <type>    @Type of a component      <reference> @Type.member…  <colour>  #RRGGBB or #RRGGBBAA
//   <distance> number >= 0 (metres)
// A trailing "..." repeats the last element zero or more times. Type names in targets
// and paths must be registered, so a typo stops the script before it runs.
class Syntax {
public:
    // The most seconds a script may wait in one step: longer than any run, and a count of
    // frames the runner can still hold.
    static constexpr double kLongestWait = 1e7;

    Syntax(std::initializer_list<std::string_view> forms);

    // Index of the first form the words fit. Throws ScriptError saying what was
    // expected where the closest form stopped fitting.
    size_t match(const std::vector<ScenarioToken>& args) const;

private:
    struct Element {
        enum class Kind {
            Literal, Number, Seconds, Count, Int, Text, Name, Op, Value, Target, Path, Arg,
            Type, Reference, Colour, Distance
        };
        Kind kind = Kind::Literal;
        std::vector<std::string> words;  // Literal alternatives
        bool repeated = false;
    };
    struct Miss {
        size_t position = 0;
        const Element* element = nullptr;  // what would have fitted there (null: the line's end)
        std::string detail;                // a specific reason, when the word was close (a bad target)
    };

    static Element parseElement(std::string_view pattern);
    static std::string describe(const Element& e);
    static std::string listed(const std::vector<std::string>& choices);
    // Whether the word fits; when it nearly does, `detail` says why not.
    static bool fits(const Element& e, const ScenarioToken& t, std::string& detail);
    bool matchForm(const std::vector<Element>& form, const std::vector<ScenarioToken>& args, Miss& miss) const;

    std::vector<std::vector<Element>> forms_;
};

}  // namespace frontend

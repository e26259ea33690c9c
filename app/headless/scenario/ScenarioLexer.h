#pragma once

#include <string_view>
#include <vector>

#include "app/headless/scenario/ScenarioToken.h"

namespace frontend {

// Splits one line of a script into words: blanks separate words, a `#` where a word
// would start begins a comment, a word in double quotes may hold blanks and the escapes \" \\ \n.
class ScenarioLexer {
public:
    // Throws ScriptError (without a line number) for an unterminated quote, an unknown
    // escape, or a quote glued to other characters.
    static std::vector<ScenarioToken> split(std::string_view line);
};

}  // namespace frontend

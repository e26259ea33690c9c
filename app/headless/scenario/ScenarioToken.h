#pragma once

#include <string>
#include <string_view>

namespace frontend {

// One word of a scenario line, with its escapes resolved. A quoted word is always data
// (a text, a name with blanks); only unquoted words can be keywords, numbers or operators.
struct ScenarioToken {
    std::string text;
    bool quoted = false;
    int column = 1;  // 1-based, where the word (or its opening quote) starts

    bool is(std::string_view word) const { return !quoted && text == word; }
};

}  // namespace frontend

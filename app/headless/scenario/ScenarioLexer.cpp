#include "app/headless/scenario/ScenarioLexer.h"

#include <string>

#include "app/headless/scenario/ScriptError.h"

namespace frontend {

namespace {
bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

bool isHexDigit(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

// Whether the '#' at `at` starts a colour word ("#FF0000", "#FF000080") rather than a
// comment: six or eight hexadecimal digits and then the word's end.
bool startsColour(std::string_view line, size_t at) {
    size_t end = at + 1;
    while (end < line.size() && isHexDigit(line[end])) ++end;
    const size_t digits = end - at - 1;
    return (digits == 6 || digits == 8) && (end == line.size() || isBlank(line[end]));
}
}  // namespace

std::vector<ScenarioToken> ScenarioLexer::split(std::string_view line) {
    std::vector<ScenarioToken> words;
    size_t i = 0;
    while (i < line.size()) {
        if (isBlank(line[i])) {
            ++i;
            continue;
        }
        // A comment, unless a command's word is a colour: a line never starts with one.
        if (line[i] == '#' && (words.empty() || !startsColour(line, i))) break;
        ScenarioToken word;
        word.column = static_cast<int>(i) + 1;
        if (line[i] == '"') {
            word.quoted = true;
            ++i;
            bool closed = false;
            while (i < line.size()) {
                const char c = line[i++];
                if (c == '"') {
                    closed = true;
                    break;
                }
                if (c != '\\') {
                    word.text += c;
                    continue;
                }
                if (i == line.size()) break;
                const char e = line[i++];
                if (e == '"' || e == '\\') {
                    word.text += e;
                } else if (e == 'n') {
                    word.text += '\n';
                } else {
                    throw ScriptError("unknown escape \\" + std::string(1, e) + " in a quoted word (column " +
                                      std::to_string(i - 1) + "); use \\\", \\\\ or \\n");
                }
            }
            if (!closed) {
                throw ScriptError("unterminated quote starting at column " + std::to_string(word.column));
            }
            if (i < line.size() && !isBlank(line[i])) {
                throw ScriptError("a blank must follow the closing quote (column " + std::to_string(i + 1) + ")");
            }
        } else {
            // A '#' inside a word is part of it ("/Shop/Item#2"); only one that starts a
            // word starts a comment.
            while (i < line.size() && !isBlank(line[i])) {
                if (line[i] == '"') {
                    throw ScriptError("a quote inside a word (column " + std::to_string(i + 1) +
                                      "); quote the whole word");
                }
                word.text += line[i++];
            }
        }
        words.push_back(std::move(word));
    }
    return words;
}

}  // namespace frontend

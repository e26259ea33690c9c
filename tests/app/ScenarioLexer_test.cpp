/*
 * Checks how one script line is split into words, with their quoting and starting column, and what
 * is said about lines that cannot be split. Good lines are compared as whole lists of words. Bad
 * ones must throw a ScriptError whose text matches exactly, column included, because script
 * authors find their mistake by it.
 */
#include <gtest/gtest.h>

#include "app/headless/scenario/ScenarioLexer.h"
#include "app/headless/scenario/ScriptError.h"

using frontend::ScenarioLexer;
using frontend::ScenarioToken;

namespace {

// Holds the three token properties under test, with the equality and the printing that make a
// failed list comparison readable.
struct Word {
    std::string text;
    bool quoted;
    int column;
    friend bool operator==(const Word&, const Word&) = default;
    friend std::ostream& operator<<(std::ostream& os, const Word& w) {
        return os << (w.quoted ? "quoted " : "") << "'" << w.text << "'@" << w.column;
    }
};

std::vector<Word> words(std::string_view line) {
    std::vector<Word> out;
    for (const ScenarioToken& t : ScenarioLexer::split(line)) out.push_back({t.text, t.quoted, t.column});
    return out;
}

struct SplitCase {
    const char* line;
    std::vector<Word> expected;
};

TEST(ScenarioLexer, SplitsWordsQuotesEscapesAndComments) {
    // Columns count from 1, a tab counts as one, and a quoted word starts at its opening quote. In
    // the second case type is at 3, and a blank, a tab and a blank put the quote at 10. The
    // trailing carriage return vanishes like a blank, so files with Windows line ends work.
    const SplitCase cases[] = {
        {"press /A/B", {{"press", false, 1}, {"/A/B", false, 7}}},
        {"  type \t \"/Canvas/Name Field\"  \"x y\"\r",
         {{"type", false, 3}, {"/Canvas/Name Field", true, 10}, {"x y", true, 32}}},
        {R"(set "say \"hi\" \\ \n")", {{"set", false, 1}, {"say \"hi\" \\ \n", true, 5}}},
        {"wait 1 # then \"an unterminated quote", {{"wait", false, 1}, {"1", false, 6}}},
        {"# only a comment", {}},
        {"   ", {}},
        {"\"\"", {{"", true, 1}}},
        {"\"# not a comment\"", {{"# not a comment", true, 1}}},
        // A '#' inside a word belongs to it, so a name with one is not cut short.
        {"show /Shop/Item#2", {{"show", false, 1}, {"/Shop/Item#2", false, 6}}},
        {"== != <= >=", {{"==", false, 1}, {"!=", false, 4}, {"<=", false, 7}, {">=", false, 10}}},
        // After the first word, a '#' with six or eight hexadecimal digits is a colour;
        // anything else there starts a comment.
        {"expect colour /T == #FF0000 # red", {{"expect", false, 1}, {"colour", false, 8}, {"/T", false, 15},
                                               {"==", false, 18}, {"#FF0000", false, 21}}},
        {"x #00ff0080", {{"x", false, 1}, {"#00ff0080", false, 3}}},
        {"x #FF00", {{"x", false, 1}}},
        {"x #FF00000", {{"x", false, 1}}},
        {"x #FF0000zz", {{"x", false, 1}}},
        {"#FF0000", {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(words(c.line), c.expected) << c.line;
    }
}

TEST(ScenarioLexer, MalformedQuotesNameTheProblemAndColumn) {
    // Columns point at the offending character: in the third case the backslash is the seventh. An
    // unterminated quote is reported where it opens, also when the line ends in a backslash.
    const std::pair<const char*, const char*> cases[] = {
        {"say \"abc", "unterminated quote starting at column 5"},
        {"say \"abc\\", "unterminated quote starting at column 5"},
        {"say \"a\\tb\"", "unknown escape \\t in a quoted word (column 7); use \\\", \\\\ or \\n"},
        {"say \"a\"b", "a blank must follow the closing quote (column 8)"},
        {"say \"a\"#c", "a blank must follow the closing quote (column 8)"},
        {"say a\"b\"", "a quote inside a word (column 6); quote the whole word"},
    };
    for (const auto& [line, message] : cases) {
        try {
            ScenarioLexer::split(line);
            // Reached only when nothing was thrown. An exception of another type is not caught
            // here and fails the test through the framework.
            ADD_FAILURE() << "accepted: " << line;
        } catch (const frontend::ScriptError& e) {
            EXPECT_EQ(std::string(e.what()), message) << line;
        }
    }
}

}  // namespace

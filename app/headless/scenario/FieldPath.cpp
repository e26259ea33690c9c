/*
 * Splits a written field path into a type name, an optional instance number and a list of members,
 * in one pass from left to right. tryParse does the scanning and explains a failure in words;
 * parse turns that reason into a ScriptError. Only the spelling is judged here, not whether the
 * type or its members exist.
 */
#include "app/headless/scenario/FieldPath.h"

#include "app/headless/scenario/ScriptError.h"

namespace frontend {

namespace {
bool isNameChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

// Positions are counted from 1 for the reader. The caller must make sure that `at` lies inside the
// text.
std::string unexpected(std::string_view text, size_t at) {
    return "unexpected '" + std::string(1, text[at]) + "' at position " + std::to_string(at + 1);
}
}  // namespace

std::string FieldPath::typeWritten() const {
    return instance ? typeName + "#" + std::to_string(*instance) : typeName;
}

FieldPath FieldPath::parse(std::string_view text) {
    std::string why;
    auto path = tryParse(text, why);
    if (!path) throw ScriptError("bad field path \"" + std::string(text) + "\": " + why);
    return std::move(*path);
}

std::optional<FieldPath> FieldPath::tryParse(std::string_view text, std::string& why) {
    FieldPath out;
    out.text = std::string(text);
    size_t i = 0;
    bool first = true;
    while (true) {
        const size_t start = i;
        while (i < text.size() && isNameChar(text[i])) ++i;
        if (i == start) {
            // For "A..b" the second dot stands where a name should start, giving "unexpected '.'
            // at position 3".
            if (i < text.size()) why = unexpected(text, i);
            else why = first ? "expected a type name" : "expected a name after '.'";
            return std::nullopt;
        }
        Member m{std::string(text.substr(start, i - start)), {}};
        while (i < text.size() && text[i] == '[') {
            const size_t digits = ++i;
            while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
            // The end of the text is tested before text[i] is read. At most nine digits are
            // accepted, so stoul cannot overflow even a 32-bit unsigned long.
            if (i == digits || i == text.size() || text[i] != ']' || i - digits > 9) {
                why = "expected an index (a whole number >= 0) in [ ] after \"" + m.name + "\"";
                return std::nullopt;
            }
            m.indices.push_back(std::stoul(std::string(text.substr(digits, i - digits))));
            ++i;
        }
        if (first) {
            if (!m.indices.empty()) {
                why = "a type is not a list; index one of its fields";
                return std::nullopt;
            }
            out.typeName = std::move(m.name);
            first = false;
            if (i < text.size() && text[i] == '#') {
                const size_t digits = ++i;
                while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
                if (i == digits || i - digits > 9) {
                    why = "expected an instance number (a whole number >= 0) after \"" + out.typeName + "#\"";
                    return std::nullopt;
                }
                out.instance = std::stoul(std::string(text.substr(digits, i - digits)));
            }
        } else {
            out.members.push_back(std::move(m));
        }
        if (i == text.size()) return out;
        if (text[i] != '.') {
            why = unexpected(text, i);
            return std::nullopt;
        }
        // Having stepped over a dot, the loop demands another name, so "A." is refused at the next
        // turn.
        ++i;
    }
}

}  // namespace frontend

/*
 * Turns a label with markup into styled runs in three passes. tokenize cuts the source into
 * literals and well-formed tags, matchTags pairs opening tags with closing ones, and parseRichText
 * walks the tokens with a stack of styles. Tokens hold offsets rather than text, so they must be
 * read against the same string they were cut from. Whatever one pass rejects becomes literal text
 * in the last, so bad markup needs no error path.
 */
#include "engine/ui/RichText.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <optional>

namespace engine {

namespace {

constexpr int32_t kMaxSize = 512;  // larger sizes are typos, and would make the renderer build huge glyphs

enum class TagKind { Bold, Italic, Color, Size };

// Which fields count depends on type and tag: color matters only on an opening Color tag, size
// only on an opening Size tag. matched stays false until matchTags finds the partner.
struct Token {
    enum class Type { Literal, Open, Close };
    Type type = Type::Literal;
    // Half-open byte range: end is one past the last byte.
    size_t begin = 0;  // source range, so unmatched tags print exactly as written
    size_t end = 0;
    TagKind tag = TagKind::Bold;
    Color color{1.0f};
    int32_t size = 0;
    bool matched = false;
};

struct NamedColor {
    std::string_view name;
    uint32_t rgb;
};
// Values are 0xRRGGBB. The count must equal the number of entries: a larger one would leave
// entries with an empty name, and an empty colour value would then match as black.
constexpr std::array<NamedColor, 23> kNamedColors{{
    {"aqua", 0x00ffff},  {"black", 0x000000},  {"blue", 0x0000ff},     {"brown", 0xa52a2a},
    {"cyan", 0x00ffff},  {"darkblue", 0x0000a0}, {"fuchsia", 0xff00ff}, {"green", 0x008000},
    {"grey", 0x808080},  {"gray", 0x808080},   {"lightblue", 0xadd8e6}, {"lime", 0x00ff00},
    {"magenta", 0xff00ff}, {"maroon", 0x800000}, {"navy", 0x000080},    {"olive", 0x808000},
    {"orange", 0xffa500}, {"purple", 0x800080}, {"red", 0xff0000},      {"silver", 0xc0c0c0},
    {"teal", 0x008080},  {"white", 0xffffff},  {"yellow", 0xffff00},
}};

// Folds ASCII only, so bytes of UTF-8 characters pass unchanged and the locale plays no part.
char lowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool iequals(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (lowerAscii(a[i]) != lowerAscii(b[i])) return false;
    }
    return true;
}

std::string_view unquote(std::string_view v) {
    // The length test keeps a lone quote from serving as both ends. Mismatched quotes stay in the
    // value, which then fails to parse.
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) {
        return v.substr(1, v.size() - 2);
    }
    return v;
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    c = lowerAscii(c);
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

Color fromRgb(uint32_t rgb, float alpha) {
    return Color{static_cast<float>((rgb >> 16) & 0xff) / 255.0f, static_cast<float>((rgb >> 8) & 0xff) / 255.0f,
                 static_cast<float>(rgb & 0xff) / 255.0f, alpha};
}

std::optional<Color> parseColor(std::string_view v) {
    if (!v.empty() && v.front() == '#') {
        v.remove_prefix(1);
        if (v.size() != 6 && v.size() != 8) return std::nullopt;
        uint32_t bits = 0;
        for (char c : v) {
            const int d = hexDigit(c);
            if (d < 0) return std::nullopt;
            // Each digit shifts in four bits. The length check above caps this at eight digits,
            // which exactly fill 32 bits. For example #ff8000 gives 0xff8000, so red 1, green
            // 128/255 and blue 0.
            bits = (bits << 4) | static_cast<uint32_t>(d);
        }
        if (v.size() == 6) return fromRgb(bits, 1.0f);
        // With eight digits the alpha is the lowest byte, so it is shifted off to leave RGB:
        // #ff000080 gives 0xff0000 and alpha 128/255.
        return fromRgb(bits >> 8, static_cast<float>(bits & 0xff) / 255.0f);
    }
    for (const auto& c : kNamedColors) {
        if (iequals(v, c.name)) return fromRgb(c.rgb, 1.0f);
    }
    return std::nullopt;
}

std::optional<int32_t> parseSize(std::string_view v) {
    int32_t n = 0;
    const char* first = v.data();
    const char* last = v.data() + v.size();
    if (first == last || *first < '0' || *first > '9') return std::nullopt;  // no sign, no blanks
    const auto [ptr, ec] = std::from_chars(first, last, n);
    // from_chars stops quietly at the first non-digit, so the end check is what rejects "12px". A
    // number too big for int32_t comes back as an error code.
    if (ec != std::errc() || ptr != last || n <= 0 || n > kMaxSize) return std::nullopt;
    return n;
}

// `inner` is what stands between '<' and '>'.
std::optional<Token> parseTag(std::string_view inner) {
    Token t;
    if (!inner.empty() && inner.front() == '/') {
        inner.remove_prefix(1);
        // A closing tag must be the bare name, so "/color=red" is refused.
        t.type = Token::Type::Close;
        if (iequals(inner, "b")) t.tag = TagKind::Bold;
        else if (iequals(inner, "i")) t.tag = TagKind::Italic;
        else if (iequals(inner, "color")) t.tag = TagKind::Color;
        else if (iequals(inner, "size")) t.tag = TagKind::Size;
        else return std::nullopt;
        return t;
    }
    t.type = Token::Type::Open;
    if (iequals(inner, "b")) {
        t.tag = TagKind::Bold;
        return t;
    }
    if (iequals(inner, "i")) {
        t.tag = TagKind::Italic;
        return t;
    }
    // Blanks are not trimmed: "size = 12" yields the name "size " and is refused.
    const size_t eq = inner.find('=');
    if (eq == std::string_view::npos) return std::nullopt;
    const std::string_view name = inner.substr(0, eq);
    const std::string_view value = unquote(inner.substr(eq + 1));
    if (iequals(name, "color")) {
        const auto c = parseColor(value);
        if (!c) return std::nullopt;
        t.tag = TagKind::Color;
        t.color = *c;
        return t;
    }
    if (iequals(name, "size")) {
        const auto s = parseSize(value);
        if (!s) return std::nullopt;
        t.tag = TagKind::Size;
        t.size = *s;
        return t;
    }
    return std::nullopt;
}

// The tokens cover the whole text in order, without gaps or overlaps, so joining their ranges
// rebuilds the source.
std::vector<Token> tokenize(std::string_view text) {
    std::vector<Token> tokens;
    size_t literalStart = 0;
    // Leaves literalStart where it is; the caller moves it past the tag.
    auto flushLiteral = [&](size_t upTo) {
        if (upTo > literalStart) tokens.push_back(Token{Token::Type::Literal, literalStart, upTo});
    };
    size_t i = 0;
    while (i < text.size()) {
        if (text[i] != '<') {
            ++i;
            continue;
        }
        // A tag never holds '<', so stopping at the next one keeps a run of stray
        // brackets linear instead of rescanning to a far '>' for each of them.
        const size_t stop = text.find_first_of("<>", i + 1);
        // No bracket is left after this one, so the rest is literal and the final flush takes it.
        if (stop == std::string_view::npos) break;
        if (text[stop] == '<') {
            i = stop;
            continue;
        }
        if (auto tag = parseTag(text.substr(i + 1, stop - i - 1))) {
            flushLiteral(i);
            tag->begin = i;
            tag->end = stop + 1;
            tokens.push_back(*tag);
            literalStart = stop + 1;
        }
        // After a refused tag literalStart has not moved, so the tag's characters join the literal
        // around it.
        i = stop + 1;
    }
    flushLiteral(text.size());
    return tokens;
}

// Keeps a stack of the opening tags still waiting. In "<b><i>x</b></i>" the </b> meets <i> on top
// and stays unmatched, then </i> pairs with <i>, and <b> is never closed. The result is a plain
// "<b>" followed by an italic "x</b>".
void matchTags(std::vector<Token>& tokens) {
    std::vector<size_t> open;
    for (size_t i = 0; i < tokens.size(); ++i) {
        Token& t = tokens[i];
        if (t.type == Token::Type::Open) {
            open.push_back(i);
        } else if (t.type == Token::Type::Close && !open.empty() && tokens[open.back()].tag == t.tag) {
            tokens[open.back()].matched = true;
            t.matched = true;
            open.pop_back();
        }
    }
}

}  // namespace

std::vector<TextRun> parseRichText(std::string_view text, const TextStyle& base) {
    std::vector<Token> tokens = tokenize(text);
    matchTags(tokens);

    std::vector<TextRun> runs;
    // The base style stays at the bottom: a matched close pops only what its own opening tag
    // pushed, so back() is valid throughout.
    std::vector<TextStyle> styles{base};
    auto append = [&](std::string_view s) {
        if (s.empty()) return;
        // Compares the styles themselves, not the tags, so "a<b></b>b" gives the single run "ab".
        if (!runs.empty() && runs.back().style == styles.back()) {
            runs.back().text += s;
        } else {
            runs.push_back(TextRun{std::string(s), styles.back()});
        }
    };
    for (const Token& t : tokens) {
        if (t.type == Token::Type::Literal || !t.matched) {
            append(text.substr(t.begin, t.end - t.begin));
        } else if (t.type == Token::Type::Open) {
            // Starts from the enclosing style, so nested tags add up, and an inner colour or size
            // wins until its close restores the outer one.
            TextStyle s = styles.back();
            switch (t.tag) {
                case TagKind::Bold: s.bold = true; break;
                case TagKind::Italic: s.italic = true; break;
                case TagKind::Color: s.color = t.color; break;
                case TagKind::Size: s.size = t.size; break;
            }
            styles.push_back(s);
        } else {
            styles.pop_back();  // matched closes pair with a pushed open, innermost first
        }
    }
    return runs;
}

// Unmatched tags are part of the runs' text, so they appear here too.
std::string plainText(const std::vector<TextRun>& runs) {
    std::string out;
    for (const auto& r : runs) out += r.text;
    return out;
}

}  // namespace engine

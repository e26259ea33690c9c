/*
 * Turns the words of a scenario script into numbers, booleans, colours and engine values, and
 * turns values back into text for messages. The parsers return an empty optional when a word does
 * not fit, except the two ad parsers, which throw ScriptError. number() makes the strict decimal
 * check that int32() and value() build on. quoted() writes the same escapes that ScenarioLexer
 * resolves, so a text shown in a message can be pasted into a script.
 */
#include "app/headless/scenario/Literals.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "app/headless/scenario/ScriptError.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace frontend::literals {

// The scan over the characters comes before from_chars because from_chars alone would also take
// exponents, "inf" and "nan". For "-0.5" the sign is skipped, before and after both become 1, and
// the conversion gives -0.5.
std::optional<double> number(std::string_view w) {
    std::string_view digits = w;
    if (!digits.empty() && (digits.front() == '+' || digits.front() == '-')) digits.remove_prefix(1);
    size_t before = 0, after = 0;
    bool point = false;
    for (char c : digits) {
        if (c == '.' && !point) {
            point = true;
        } else if (c >= '0' && c <= '9') {
            (point ? after : before) += 1;
        } else {
            return std::nullopt;
        }
    }
    // "5." and "." are not numbers; ".5" is.
    if (before + after == 0 || (point && after == 0)) return std::nullopt;
    // from_chars takes a leading minus but not a plus, so the plus is cut off here. At least one
    // digit was counted above, so w is not empty and front() is valid.
    std::string text(w.front() == '+' ? w.substr(1) : w);
    double out = 0.0;
    const auto res = std::from_chars(text.data(), text.data() + text.size(), out);
    if (res.ec != std::errc() || res.ptr != text.data() + text.size() || !std::isfinite(out)) return std::nullopt;
    return out;
}

std::optional<int32_t> int32(std::string_view w) {
    const auto n = number(w);
    // The test is on the value, not the spelling: "3.0" gives 3, while "2.5" is refused.
    if (!n || std::floor(*n) != *n) return std::nullopt;
    // A double holds both int32 limits exactly, so this comparison is exact. It must come before
    // the cast, which is undefined for a value out of range.
    if (*n < std::numeric_limits<int32_t>::min() || *n > std::numeric_limits<int32_t>::max()) return std::nullopt;
    return static_cast<int32_t>(*n);
}

std::optional<uint64_t> count(std::string_view w) {
    // Eighteen digits at most come to 999999999999999999, which fits a uint64_t. Leading zeros
    // count towards the limit, and a sign is refused by from_chars.
    if (w.empty() || w.size() > 18) return std::nullopt;
    uint64_t out = 0;
    const auto res = std::from_chars(w.data(), w.data() + w.size(), out);
    if (res.ec != std::errc() || res.ptr != w.data() + w.size()) return std::nullopt;
    return out;
}

std::optional<bool> boolean(const ScenarioToken& t) {
    if (t.is("true")) return true;
    if (t.is("false")) return false;
    return std::nullopt;
}

std::optional<Colour> colour(std::string_view w) {
    if ((w.size() != 7 && w.size() != 9) || w.front() != '#') return std::nullopt;
    float channels[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    // Seven characters give the pairs at 1, 3 and 5, and nine add the one at 7. Without that pair
    // channels[3] keeps its 1.
    for (size_t i = 0; 1 + 2 * i < w.size(); ++i) {
        unsigned byte = 0;
        const char* first = w.data() + 1 + 2 * i;
        const auto res = std::from_chars(first, first + 2, byte, 16);
        // The pointer check refuses a pair such as "1G", where from_chars stops after one digit
        // without an error.
        if (res.ec != std::errc() || res.ptr != first + 2) return std::nullopt;
        channels[i] = static_cast<float>(byte) / 255.0f;
    }
    return Colour{glm::vec4(channels[0], channels[1], channels[2], channels[3]), w.size() == 9};
}

std::string formatColour(const glm::vec4& rgba) {
    static const char digits[] = "0123456789ABCDEF";
    std::string out = "#";
    for (int i = 0; i < 4; ++i) {
        // NaN would pass through clamp unchanged and has no meaningful rounding, so it is shown as
        // 0.
        const float clamped = std::isnan(rgba[i]) ? 0.0f : std::clamp(rgba[i], 0.0f, 1.0f);
        // For example, 0.5 becomes 127.5, rounds to 128 and is written as "80".
        const int byte = static_cast<int>(std::lround(clamped * 255.0f));
        out += digits[byte / 16];
        out += digits[byte % 16];
    }
    return out;
}

// The order decides the type: a quoted "12" stays a text, 12 and 12.0 become an int, and
// 3000000000 is too large for an int and becomes a float. Syntax::fits relies on the monostate at
// the end to refuse other words.
engine::Value value(const ScenarioToken& t) {
    if (t.quoted) return t.text;
    if (auto b = boolean(t)) return *b;
    if (auto i = int32(t.text)) return *i;
    if (auto n = number(t.text)) return static_cast<float>(*n);
    return {};
}

engine::AdNetwork adNetwork(const ScenarioToken& t) {
    if (auto n = engine::adNetworkFromWord(t.text)) return *n;
    throw ScriptError("unknown ad network " + written(t) + " (expected admob or max)");
}

engine::AdFormat adFormat(const ScenarioToken& t) {
    if (auto f = engine::adFormatFromWord(t.text)) return *f;
    throw ScriptError("unknown ad format " + written(t));
}

std::string quoted(std::string_view text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (c == '\n') {
            out += "\\n";
        } else {
            out += c;
        }
    }
    return out + "\"";
}

// Called qualified below: where <iomanip> is in sight, argument lookup would pick
// std::quoted for a std::string.
std::string written(const ScenarioToken& t) { return t.quoted ? literals::quoted(t.text) : t.text; }

std::string formatFloat(float f) {
    char buf[32];
    // to_chars writes no terminating zero, so the string is built from the end pointer it returns.
    const auto res = std::to_chars(buf, buf + sizeof buf, f);
    return std::string(buf, res.ptr);
}

std::string describe(const engine::Value& v) {
    // std::visit needs a matching overload for each type the variant can hold, so a new kind of
    // value needs one here too.
    struct Show {
        std::string operator()(std::monostate) const { return "nothing"; }
        std::string operator()(int32_t i) const { return std::to_string(i); }
        std::string operator()(float f) const { return formatFloat(f); }
        std::string operator()(bool b) const { return b ? "true" : "false"; }
        std::string operator()(const std::string& s) const { return literals::quoted(s); }
        std::string operator()(const glm::vec2& a) const {
            return "(" + formatFloat(a.x) + ", " + formatFloat(a.y) + ")";
        }
        std::string operator()(const glm::vec3& a) const {
            return "(" + formatFloat(a.x) + ", " + formatFloat(a.y) + ", " + formatFloat(a.z) + ")";
        }
        std::string operator()(const glm::vec4& a) const {
            return "(" + formatFloat(a.x) + ", " + formatFloat(a.y) + ", " + formatFloat(a.z) + ", " +
                   formatFloat(a.w) + ")";
        }
        // A null object or component reads the same as an empty value.
        std::string operator()(engine::GameObject* o) const { return o ? "object " + o->path() : "nothing"; }
        std::string operator()(engine::Component* c) const {
            if (!c) return "nothing";
            const std::string& type = c->typeName();
            return (type.empty() ? std::string("component") : type) + " on " + c->gameObject()->path();
        }
    };
    return std::visit(Show{}, v);
}

}  // namespace frontend::literals

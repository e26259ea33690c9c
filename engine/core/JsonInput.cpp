/*
 * Reads JSON text under a nesting limit, rejecting repeated keys, and renders values as short
 * excerpts. The library's event parser calls BoundedBuilder, which puts each value straight into
 * its place in the document. A handler that returns false stops the parse with its reason
 * recorded, and JsonInput::parse turns that into a JsonInputError with the file name and, where
 * known, line and column. Excerpts are written by a recursive walk that stops soon after the size
 * limit, so a huge value costs little to quote.
 */
#include "engine/core/JsonInput.h"

#include <type_traits>
#include <unordered_set>
#include <vector>

namespace engine {

namespace {

// Builds the document as the library's own parser would, minus its costs and blind spots.
template <class Json>
class BoundedBuilder {
public:
    using number_integer_t = typename Json::number_integer_t;
    using number_unsigned_t = typename Json::number_unsigned_t;
    using number_float_t = typename Json::number_float_t;
    using string_t = typename Json::string_t;
    using binary_t = typename Json::binary_t;

    BoundedBuilder(Json& root, std::size_t maxDepth) : root_(root), maxDepth_(maxDepth) {}

    bool null() { return place(Json(nullptr)) != nullptr; }
    bool boolean(bool v) { return place(Json(v)) != nullptr; }
    bool number_integer(number_integer_t v) { return place(Json(v)) != nullptr; }
    bool number_unsigned(number_unsigned_t v) { return place(Json(v)) != nullptr; }
    bool number_float(number_float_t v, const string_t&) { return place(Json(v)) != nullptr; }
    bool string(string_t& v) { return place(Json(std::move(v))) != nullptr; }
    bool binary(binary_t& v) { return place(Json::binary(std::move(v))) != nullptr; }

    bool start_object(std::size_t) {
        // stack_ holds the containers now open, so with a limit of 2 "[[1]]" passes and a third
        // bracket is refused.
        if (stack_.size() >= maxDepth_) return tooDeep();
        // The new container is filled where it lies. Its address stays valid while it is open,
        // because its parent gains no further member until it is closed and popped.
        stack_.push_back(place(Json::object()));
        // One key set per open object; arrays add none, so the last set belongs to the innermost
        // object.
        keys_.emplace_back();
        return true;
    }
    bool key(string_t& k) {
        if (!keys_.back().insert(k).second) {
            problem_ = "key '" + k + "' appears twice in one object";
            return false;
        }
        // One pending key is enough: its value comes next, and place moves the key out before a
        // nested object can bring its own.
        key_ = std::move(k);
        return true;
    }
    bool end_object() {
        stack_.pop_back();
        keys_.pop_back();
        return true;
    }
    bool start_array(std::size_t) {
        if (stack_.size() >= maxDepth_) return tooDeep();
        stack_.push_back(place(Json::array()));
        return true;
    }
    bool end_array() {
        stack_.pop_back();
        return true;
    }
    bool parse_error(std::size_t position, const std::string& token, const nlohmann::detail::exception& ex) {
        // A number too large is reported once it has been read; point at where it starts.
        constexpr int kNumberOverflow = 406;
        // The position counts bytes read up to the end of the number: in "[1e999]" it is 6 with a
        // token of 5, so 6 - 4 = 2, the byte where the number starts, counted from 1.
        if (ex.id == kNumberOverflow && token.size() < position) position -= token.size() - 1;
        // The library's message starts with its own id and position; ours keeps the reason.
        std::string why = ex.what();
        const std::size_t bracket = why.find("] ");
        if (bracket != std::string::npos) why = why.substr(bracket + 2);
        const std::size_t col = why.find("column ");
        const std::size_t colon = col == std::string::npos ? std::string::npos : why.find(": ", col);
        if (colon != std::string::npos) why = why.substr(colon + 2);
        // The library quotes the token it stopped at, which may be megabytes long.
        constexpr std::size_t kLongest = 120;
        if (why.size() > kLongest) why = why.substr(0, kLongest - 3) + "...";
        problem_ = why;
        errorAt_ = position;
        return false;
    }

    const std::string& problem() const { return problem_; }
    bool nestedTooDeep() const { return tooDeep_; }
    std::size_t errorAt() const { return errorAt_; }

private:
    bool tooDeep() {
        tooDeep_ = true;
        problem_ = "values are nested deeper than " + std::to_string(maxDepth_) + " levels";
        return false;
    }

    // Keys are known to be new here, so an ordered object appends instead of searching
    // all its members for each one.
    Json* place(Json&& v) {
        // Nothing is open, so this value is the document itself.
        if (stack_.empty()) {
            root_ = std::move(v);
            return &root_;
        }
        Json& top = *stack_.back();
        if (top.is_array()) {
            auto& list = top.template get_ref<typename Json::array_t&>();
            list.push_back(std::move(v));
            return &list.back();
        }
        auto& members = top.template get_ref<typename Json::object_t&>();
        // Chosen at compile time: the ordered object is a vector of pairs underneath and names its
        // Container, while the default map does not and uses its own emplace. Appending directly
        // relies on key() having refused duplicates.
        if constexpr (requires { typename Json::object_t::Container; }) {
            auto& plain = static_cast<typename Json::object_t::Container&>(members);
            plain.emplace_back(std::move(key_), std::move(v));
            return &plain.back().second;
        } else {
            return &members.emplace(std::move(key_), std::move(v)).first->second;
        }
    }

    Json& root_;
    std::size_t maxDepth_;
    std::vector<Json*> stack_;
    std::vector<std::unordered_set<std::string>> keys_;
    string_t key_;
    std::string problem_;
    bool tooDeep_ = false;
    std::size_t errorAt_ = 0;
};

// Where the first bracket deeper than `maxDepth` opens, outside strings.
std::size_t tooDeepAt(std::string_view text, std::size_t maxDepth) {
    // The start events carry no text position, so the text is scanned again. The result counts
    // from 1, leaving 0 for "not found": with a limit of 1, "[[" gives 2.
    std::size_t depth = 0;
    bool inString = false, escaped = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            // The character after a backslash is passed over, so an escaped quote does not end the
            // string and brackets inside it stay uncounted.
            if (escaped) {
                escaped = false;
            } else if (c == '\\') {
                escaped = true;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > maxDepth) return i + 1;
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
    }
    return 0;
}

// Appends compact JSON until `out` has passed `max`, and may overshoot; the caller cuts the
// result. Each level adds a bracket before going deeper, so the limit bounds the recursion too.
template <class Json>
void writeBounded(const Json& j, std::string& out, std::size_t max) {
    if (out.size() > max) return;
    if (j.is_object()) {
        out += '{';
        bool first = true;
        for (const auto& [key, value] : j.items()) {
            if (out.size() > max) return;
            if (!first) out += ',';
            first = false;
            // A key is written as a JSON string of its own, which quotes and escapes it and
            // shortens a very long one.
            writeBounded(Json(key), out, max);
            out += ':';
            writeBounded(value, out, max);
        }
        out += '}';
    } else if (j.is_array()) {
        out += '[';
        bool first = true;
        for (const Json& item : j) {
            if (out.size() > max) return;
            if (!first) out += ',';
            first = false;
            writeBounded(item, out, max);
        }
        out += ']';
    } else if (j.is_string() && j.template get_ref<const typename Json::string_t&>().size() > max) {
        // Only as much of a long text as could be shown; its end is cut off anyway.
        out += Json(j.template get_ref<const typename Json::string_t&>().substr(0, max))
                   .dump(-1, ' ', false, Json::error_handler_t::replace);
    } else {
        // Invalid UTF-8 is replaced, as the default handler would throw while an error message is
        // being put together.
        out += j.dump(-1, ' ', false, Json::error_handler_t::replace);
    }
}

}  // namespace

std::pair<std::size_t, std::size_t> JsonInput::lineColumn(std::string_view text, std::size_t offset) {
    const std::size_t end = std::min(offset, text.size());
    std::size_t line = 1, column = 1;
    for (std::size_t i = 0; i < end; ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return {line, column};
}

template <class Json>
Json JsonInput::parse(std::string_view text, const std::string& file, std::size_t maxDepth) {
    Json root;
    BoundedBuilder<Json> builder(root, maxDepth);
    // False means a handler refused or the text is malformed; the builder then holds the reason.
    if (Json::sax_parse(text.begin(), text.end(), &builder)) return root;
    std::size_t at = builder.errorAt();
    if (builder.nestedTooDeep()) {
        at = tooDeepAt(text, maxDepth);
    } else if (at > 0) {
        at -= 1;  // the library counts the bytes read, the last one being the culprit
    }
    std::string where;
    // A repeated key has no position recorded, so its message gives only the file and the key.
    if (builder.nestedTooDeep() || builder.errorAt() > 0) {
        // tooDeepAt counts from 1, so one is taken off here; an ordinary error was already lowered
        // above.
        const auto [line, column] = lineColumn(text, at > 0 && builder.nestedTooDeep() ? at - 1 : at);
        where = "line " + std::to_string(line) + ", column " + std::to_string(column) + ": ";
    }
    throw JsonInputError(file + ": " + where + builder.problem());
}

template <class Json>
std::string JsonInput::excerpt(const Json& j, std::size_t max) {
    std::string out;
    writeBounded(j, out, max);
    // Room is kept for the dots: with a max of 10, seven bytes and "..." remain. A max of 3 or
    // less leaves the dots alone.
    if (out.size() > max) out = out.substr(0, max > 3 ? max - 3 : 0) + "...";
    return out;
}

// The templates are defined in this source file, so other sources can link only against the two
// JSON types instantiated here.
template nlohmann::json JsonInput::parse<nlohmann::json>(std::string_view, const std::string&, std::size_t);
template nlohmann::ordered_json JsonInput::parse<nlohmann::ordered_json>(std::string_view, const std::string&,
                                                                         std::size_t);
template std::string JsonInput::excerpt<nlohmann::json>(const nlohmann::json&, std::size_t);
template std::string JsonInput::excerpt<nlohmann::ordered_json>(const nlohmann::ordered_json&, std::size_t);

}  // namespace engine

#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

// A JSON file from outside (content, configuration) that cannot be used. The message
// names the file and, where it can, the line and column.
class JsonInputError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reads JSON from outside the program with limits the library does not set: no value
// nested deeper than `maxDepth` (so nothing walking it later runs out of stack), no key
// twice in one object (the library would keep one half without a word) and no number
// beyond a double. Linear in the size of the text, however many members an object has.
class JsonInput {
public:
    static constexpr std::size_t kMaxDepth = 128;

    // Throws JsonInputError "FILE: line L, column C: why".
    template <class Json>
    static Json parse(std::string_view text, const std::string& file, std::size_t maxDepth = kMaxDepth);

    // At most about `max` characters of `j` written as JSON, "..." where it was cut; for
    // quoting a value in a message, however large or deep the value is.
    template <class Json>
    static std::string excerpt(const Json& j, std::size_t max = 48);

    // Line and column (from 1) of the byte at `offset`.
    static std::pair<std::size_t, std::size_t> lineColumn(std::string_view text, std::size_t offset);
};

extern template nlohmann::json JsonInput::parse<nlohmann::json>(std::string_view, const std::string&, std::size_t);
extern template nlohmann::ordered_json JsonInput::parse<nlohmann::ordered_json>(std::string_view,
                                                                                const std::string&, std::size_t);
extern template std::string JsonInput::excerpt<nlohmann::json>(const nlohmann::json&, std::size_t);
extern template std::string JsonInput::excerpt<nlohmann::ordered_json>(const nlohmann::ordered_json&, std::size_t);

}  // namespace engine

#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace frontend {

// "Type.record.list[2].field" as written in a script: a registered type name, then
// member names, each optionally followed by list indices. "Type#2.field" starts from the
// third live instance of Type instead of the first.
struct FieldPath {
    struct Member {
        std::string name;
        std::vector<size_t> indices;
    };

    std::string typeName;
    std::optional<size_t> instance;  // "#N" after the type name
    std::vector<Member> members;
    std::string text;  // as written, for messages

    // The type as written, with its "#N": what messages about its instance name.
    std::string typeWritten() const;

    // Throws ScriptError naming what is wrong with `text`.
    static FieldPath parse(std::string_view text);
    // Nothing when malformed, with the reason in `why`.
    static std::optional<FieldPath> tryParse(std::string_view text, std::string& why);
};

}  // namespace frontend

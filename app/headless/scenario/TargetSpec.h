#pragma once

#include <string>
#include <string_view>

#include "app/headless/scenario/FieldPath.h"

namespace frontend {

// What a command acting on a scene object names: "/Root/Child" (an object path from a
// root of a loaded scene), "@Type" (the object carrying the first live Type) or
// "@Type.field…" (the object a registered field refers to).
struct TargetSpec {
    enum class Kind { ObjectPath, Component, Field };

    Kind kind = Kind::ObjectPath;
    std::string objectPath;  // ObjectPath
    FieldPath field;         // Component (no members) and Field
    std::string text;        // as written

    static bool looksLikeTarget(std::string_view word) {
        return !word.empty() && (word.front() == '/' || word.front() == '@');
    }
    // Throws ScriptError naming what is wrong.
    static TargetSpec parse(std::string_view text);
};

}  // namespace frontend

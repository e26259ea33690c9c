#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Value.h"

namespace engine {

struct FieldInfo;

// A value read from a content file and already checked against the kind of the field
// it is for. References stay paths until the objects they name exist.
struct FieldValue {
    enum class Kind { Plain, Ref, List, Record };

    Kind kind = Kind::Plain;
    Value plain;                       // Plain: exactly what the field's write expects
    std::optional<std::string> path;   // Ref: the object path; empty optional clears the field
    std::vector<FieldValue> items;     // List: the elements; Record: the entries given
    const FieldInfo* field = nullptr;  // the field this sets (component fields, record entries)
    std::string place;                 // where in its file it was written, for warnings
};

}  // namespace engine

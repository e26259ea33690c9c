#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/content/FieldValue.h"

namespace engine {

class ComponentType;

// A change a placement makes to one object of its copy of the template.
struct OverrideSpec {
    std::string path;  // below the placed root; "" is the root itself
    std::optional<bool> active;
    const ComponentType* type = nullptr;  // null when no component is touched
    std::optional<bool> enabled;
    std::vector<FieldValue> fields;
    std::string place;
};

}  // namespace engine

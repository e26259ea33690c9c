#pragma once

#include <vector>

#include "engine/content/FieldValue.h"

namespace engine {

class ComponentType;

// One component of an object in a content file.
struct ComponentSpec {
    const ComponentType* type = nullptr;
    bool enabled = true;
    std::vector<FieldValue> fields;  // only the fields the file sets; the rest keep their defaults
    std::string place;
};

}  // namespace engine

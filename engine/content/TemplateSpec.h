#pragma once

#include <cstddef>
#include <string>

#include "engine/content/ObjectSpec.h"

namespace engine {

// A template file, checked: one object tree that can be placed many times.
struct TemplateSpec {
    std::string name;
    std::string file;
    ObjectSpec root;
    // Objects one placement of it makes, its own placements' copies included.
    std::size_t objects = 0;
};

}  // namespace engine

#pragma once

#include <string>

#include "engine/content/ObjectSpec.h"

namespace engine {

// A template file, checked: one object tree that can be placed many times.
struct TemplateSpec {
    std::string name;
    std::string file;
    ObjectSpec root;
};

}  // namespace engine

#pragma once

#include <string>
#include <vector>

#include "engine/content/ObjectSpec.h"

namespace engine {

// A scene file, checked: its root objects in file order.
struct SceneSpec {
    std::string file;
    std::vector<ObjectSpec> objects;
};

}  // namespace engine

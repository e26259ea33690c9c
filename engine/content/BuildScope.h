#pragma once

#include <string>
#include <vector>

namespace engine {

class GameObject;

// One file's objects while they are built: "#" paths written in that file resolve among
// them. A scene file has its root objects; each placed copy of a template has its own
// scope with its one root, which is what keeps two placements from sharing references.
struct BuildScope {
    std::string file;
    bool scene = false;
    std::vector<GameObject*> roots;
};

}  // namespace engine

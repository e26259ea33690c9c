#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene3d/Model.h"

namespace engine {

// The named low-poly models a MeshRenderer may show, each a list of primitives
// (ModelBuilder writes them). The engine has none of its own: a game adds its catalogue
// at start-up, before the first scene is read or drawn; after that the library is only
// read, from any thread.
class ModelLibrary {
public:
    static const ModelLibrary& instance();
    // Adds models under their names. A name that is already there, or listed twice,
    // throws std::logic_error and adds nothing. Models added earlier stay where they are,
    // so what `find` returned stays valid.
    static void add(std::vector<Model> models);

    // Null for an unknown name; names compare exactly.
    const Model* find(std::string_view name) const;
    std::vector<std::string> names() const;
    const std::deque<Model>& models() const { return models_; }

private:
    ModelLibrary() = default;
    static ModelLibrary& shared();
    std::deque<Model> models_;
};

}  // namespace engine

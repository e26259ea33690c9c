#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene3d/Model.h"

namespace engine {

// The named low-poly models a MeshRenderer may show: figures, pets, vehicles,
// buildings and props, each a list of primitives. The catalogue is fixed data of the
// engine, built once and read-only afterwards.
class ModelLibrary {
public:
    static const ModelLibrary& instance();

    // Null for an unknown name; names compare exactly.
    const Model* find(std::string_view name) const;
    std::vector<std::string> names() const;
    const std::vector<Model>& models() const { return models_; }

private:
    ModelLibrary();
    std::vector<Model> models_;
};

}  // namespace engine

/*
 * Holds one process-wide collection of models, filled through a static call and searched by a
 * linear scan over the names.
 */
#include "engine/scene3d/ModelLibrary.h"

#include <stdexcept>

namespace engine {

ModelLibrary& ModelLibrary::shared() {
    static ModelLibrary library;
    return library;
}

const ModelLibrary& ModelLibrary::instance() { return shared(); }

void ModelLibrary::add(std::vector<Model> models) {
    ModelLibrary& library = shared();
    // The whole batch is checked before the first model is moved, so a throw leaves the library as
    // it was.
    for (size_t i = 0; i < models.size(); ++i) {
        const std::string& name = models[i].name;
        bool twice = library.find(name) != nullptr;
        for (size_t j = 0; j < i && !twice; ++j) twice = models[j].name == name;
        if (twice) throw std::logic_error("model listed twice: " + name);
    }
    // Appending to a deque leaves its existing elements in place, where a growing vector would
    // move them.
    for (Model& m : models) library.models_.push_back(std::move(m));
}

const Model* ModelLibrary::find(std::string_view name) const {
    for (const Model& m : models_) {
        if (m.name == name) return &m;
    }
    return nullptr;
}

std::vector<std::string> ModelLibrary::names() const {
    std::vector<std::string> out;
    out.reserve(models_.size());
    for (const Model& m : models_) out.push_back(m.name);
    return out;
}

}  // namespace engine

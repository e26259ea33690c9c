/*
 * Gathers the four catalogue families into one list on first use and throws if a name repeats.
 * Lookups then scan that list from the front.
 */
#include "engine/scene3d/ModelLibrary.h"

#include <stdexcept>

#include "engine/scene3d/ModelCatalog.h"

namespace engine {

const ModelLibrary& ModelLibrary::instance() {
    static const ModelLibrary library;
    return library;
}

ModelLibrary::ModelLibrary() {
    modelcatalog::addFigures(models_);
    modelcatalog::addVehicles(models_);
    modelcatalog::addBuildings(models_);
    modelcatalog::addProps(models_);
    for (size_t i = 0; i < models_.size(); ++i) {
        // Compares each model with those before it, because find() would never reach the second of
        // two equal names.
        for (size_t j = 0; j < i; ++j) {
            if (models_[i].name == models_[j].name) throw std::logic_error("model listed twice: " + models_[i].name);
        }
    }
}

const Model* ModelLibrary::find(std::string_view name) const {
    for (const Model& m : models_) {
        // The pointer stays valid because the list is not changed after construction.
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

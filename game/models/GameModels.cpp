/*
 * Collects the models of each family in one list and moves it into the engine's library in a
 * single call, once per process.
 */
#include "game/models/GameModels.h"

#include <vector>

#include "engine/scene3d/ModelLibrary.h"
#include "game/models/ModelCatalog.h"

namespace game {

void registerGameModels() {
    static bool done = false;
    if (done) return;
    done = true;
    std::vector<engine::Model> models;
    modelcatalog::addFigures(models);
    modelcatalog::addVehicles(models);
    modelcatalog::addBuildings(models);
    modelcatalog::addProps(models);
    engine::ModelLibrary::add(std::move(models));
}

}  // namespace game

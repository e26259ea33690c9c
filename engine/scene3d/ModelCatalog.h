#pragma once

#include <vector>

#include "engine/scene3d/Model.h"

namespace engine::modelcatalog {

// The catalogue, one function per family of models, each appending its models.
void addFigures(std::vector<Model>& out);
void addVehicles(std::vector<Model>& out);
void addBuildings(std::vector<Model>& out);
void addProps(std::vector<Model>& out);

}  // namespace engine::modelcatalog

#pragma once

#include <vector>

#include "engine/scene3d/Model.h"

namespace game::modelcatalog {

// The town's models, one function per family, each appending its models.
void addFigures(std::vector<engine::Model>& out);
void addVehicles(std::vector<engine::Model>& out);
void addBuildings(std::vector<engine::Model>& out);
void addProps(std::vector<engine::Model>& out);

}  // namespace game::modelcatalog

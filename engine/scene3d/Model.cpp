/*
 * Derives the culling radius as half the bounds' diagonal.
 */
#include "engine/scene3d/Model.h"

#include <glm/geometric.hpp>

namespace engine {

float Model::boundsRadius() const { return glm::length(boundsMax - boundsMin) * 0.5f; }

}  // namespace engine

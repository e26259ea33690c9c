/*
 * Measures a path by summing corner-to-corner distances; fewer than two corners give zero.
 */
#include "engine/world/nav/NavPath.h"

#include <glm/geometric.hpp>

namespace engine {

float NavPath::length() const {
    float sum = 0.0f;
    for (size_t i = 1; i < corners.size(); ++i) sum += glm::distance(corners[i - 1], corners[i]);
    return sum;
}

}  // namespace engine

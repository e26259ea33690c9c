#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

namespace engine {

// The sun's view-projection for a shadow map covering a square `size` metres wide
// around `focus`, looking along `sunDirection`. The square moves in whole texels of a
// `resolution`-texel map, so shadows do not shimmer as the camera moves.
glm::mat4 fitShadowMap(const glm::vec3& focus, const glm::vec3& sunDirection, float size, int resolution);

}  // namespace engine

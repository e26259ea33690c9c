#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>

#include "engine/render/DrawItem.h"
#include "engine/scene3d/ModelPart.h"

namespace engine {

// The draw item of one part of a model placed at `world` (the object's matrix times the
// part's own), in the material of `base` (the mesh renderer's): a painted part takes
// the base colour when `repaint` says so, every part keeps the base's opacity and adds
// its own glow to a painted part's, and a part's own markings win over the renderer's,
// scaled by `rendererScale`.
DrawItem modelPartItem(const DrawItem& base, const ModelPart& part, const glm::mat4& world, bool repaint,
                       glm::vec2 rendererScale);

// The part's matrix inside its model: placed, turned, then sized.
glm::mat4 modelPartMatrix(const ModelPart& part);

}  // namespace engine

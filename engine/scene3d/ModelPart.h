#pragma once

#include <string>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/TypeDesc.h"
#include "engine/scene3d/PrimitiveKind.h"
#include "engine/scene3d/SurfacePattern.h"

namespace engine {

// One primitive of a model, placed relative to the model's origin (the centre of its
// footprint on the ground, facing +Z). A painted part takes the colour of the mesh
// renderer that shows the model, so one truck model serves every paint job; the
// others keep their own colour. `name` lets the renderer pose limbs and spin wheels.
struct ModelPart {
    std::string name;
    PrimitiveKind shape = PrimitiveKind::Box;
    glm::vec3 position{0.0f};
    glm::vec3 size{1.0f};
    glm::vec3 rotation{0.0f};  // Euler degrees, as Transform takes them
    Color color{1.0f};
    bool paint = false;
    Color emission{0.0f, 0.0f, 0.0f, 1.0f};
    SurfacePattern pattern = SurfacePattern::None;
    glm::vec2 textureScale{1.0f};
};

}  // namespace engine

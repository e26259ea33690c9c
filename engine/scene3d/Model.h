#pragma once

#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/scene3d/ModelPart.h"

namespace engine {

// A named low-poly model: its parts and the sphere around them (model space, before
// the object's scale), which the renderer culls with.
struct Model {
    std::string name;
    std::vector<ModelPart> parts;
    glm::vec3 boundsMin{0.0f};
    glm::vec3 boundsMax{0.0f};

    glm::vec3 boundsCenter() const { return (boundsMin + boundsMax) * 0.5f; }
    float boundsRadius() const;
};

}  // namespace engine

#pragma once

#include <string>

#include "engine/core/TypeDesc.h"

namespace engine {

// A model of the ModelLibrary seen as a picture: its painted parts take `paint` (white
// keeps the model's own, as on a MeshRenderer), and it is turned `yaw` degrees from the
// usual three-quarter view.
struct ModelPicture {
    std::string model;
    Color paint{1.0f};
    float yaw = 0.0f;

    bool operator==(const ModelPicture&) const = default;
};

}  // namespace engine

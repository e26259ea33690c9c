#pragma once

#include <string>

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/Registry.h"
#include "engine/core/TypeDesc.h"
#include "engine/scene3d/PrimitiveKind.h"
#include "engine/scene3d/SurfacePattern.h"

namespace engine {

// Makes its object visible: a primitive shape scaled by the object's transform, or a
// named low-poly model from the ModelLibrary (a non-empty `model` wins over
// `primitive`). Data only, so headless runs load the same scenes the window draws.
//
// The material: `color`, `emission` added on top regardless of light (brake lights,
// glowing markers), and an optional pattern tiled `textureScale` times and slid by
// `textureOffset`. A model's painted parts take `color`, except white (the default),
// which keeps the model's own paint, so an unpainted dog stays brown; its other parts
// always keep their colours. The alpha fades the whole model.
//
// A model is drawn about its own origin, which its maker put where it suits the model
// in the world (a vehicle's between its axles). `centred` draws it with the middle of
// its bounds across (x and z) on the object's origin instead, its ground kept at the
// origin's height, so that a model on show stands in the middle of what it stands on
// and turns about its own centre.
class MeshRenderer : public Component {
public:
    PrimitiveKind primitive = PrimitiveKind::Box;
    std::string model;
    Color color{1.0f, 1.0f, 1.0f, 1.0f};

    // Whether `color` repaints a model's painted parts (anything but white does).
    bool repaints() const { return color.r < 1.0f || color.g < 1.0f || color.b < 1.0f; }
    Color emission{0.0f, 0.0f, 0.0f, 1.0f};
    SurfacePattern pattern = SurfacePattern::None;
    glm::vec2 textureScale{1.0f};
    glm::vec2 textureOffset{0.0f};
    bool castShadows = true;
    bool centred = false;

    void setColor(Color c) { color = c; }
    void setEmission(Color c) { emission = c; }
    void setTextureOffset(glm::vec2 offset) { textureOffset = offset; }

    void onEnable() override;
    void onDisable() override;

    static void reflect(TypeBuilder<MeshRenderer>& b);
};

}  // namespace engine

#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/scene3d/PrimitiveKind.h"
#include "engine/scene3d/SurfacePattern.h"

namespace engine {

// One primitive to draw this frame, everything resolved: a model has become one item
// per part. `center` and `radius` bound it in world space for culling.
struct DrawItem {
    PrimitiveKind mesh = PrimitiveKind::Box;
    glm::mat4 world{1.0f};
    glm::vec4 color{1.0f};
    glm::vec3 emission{0.0f};
    SurfacePattern pattern = SurfacePattern::None;
    glm::vec2 uvScale{1.0f};
    glm::vec2 uvOffset{0.0f};
    bool castShadows = true;
    bool mirrored = false;  // a negative scale turns its triangles inside out
    int layer = 0;
    glm::vec3 center{0.0f};
    float radius = 0.0f;

    bool transparent() const { return color.a < 0.995f; }
};

}  // namespace engine

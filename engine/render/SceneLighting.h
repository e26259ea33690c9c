#pragma once

#include <glm/vec3.hpp>

#include "engine/scene3d/Light.h"

namespace engine {

struct RenderSettings;

// The light and air of a frame as the shaders take them. Without a sun the world is
// lit by the ambient light alone.
struct SceneLighting {
    glm::vec3 sunDirection{0.0f, -1.0f, 0.0f};  // the way the light travels, unit length
    glm::vec3 sunColor{0.0f};                   // colour times intensity
    Light::Shadows shadows = Light::Shadows::None;
    float shadowStrength = 0.0f;
    glm::vec3 ambientSky{0.5f};
    glm::vec3 ambientGround{0.3f};
    int fogMode = 0;  // 0 none, 1 linear, 2 exponential, 3 exponential squared
    glm::vec3 fogColor{0.6f};
    float fogDensity = 0.0f;
    float fogStart = 0.0f;
    float fogEnd = 1.0f;

    static SceneLighting from(const Light* sun, const RenderSettings& settings);
};

}  // namespace engine

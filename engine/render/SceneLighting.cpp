/*
 * Condenses the sun and the render settings into plain values for the shaders, limiting them to
 * usable ranges on the way. Whatever is not set here, such as the sun's part when there is none,
 * keeps the struct's defaults.
 */
#include "engine/render/SceneLighting.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "engine/core/Transform.h"
#include "engine/scene3d/RenderSettings.h"

namespace engine {

SceneLighting SceneLighting::from(const Light* sun, const RenderSettings& settings) {
    SceneLighting l;
    if (sun) {
        const glm::vec3 f = sun->transform().forward();
        // Normalizing a zero vector would give NaN, so a degenerate forward falls back to straight
        // down.
        l.sunDirection = glm::length(f) > 0.0f ? glm::normalize(f) : glm::vec3(0.0f, -1.0f, 0.0f);
        l.sunColor = glm::vec3(sun->color) * std::max(sun->intensity, 0.0f);
        l.shadows = sun->shadows;
        l.shadowStrength = std::clamp(sun->shadowStrength, 0.0f, 1.0f);
        // Shadows of no strength would not show, and None lets the renderer skip the whole shadow
        // pass.
        if (l.shadowStrength <= 0.0f) l.shadows = Light::Shadows::None;
    }
    l.ambientSky = glm::vec3(settings.ambientSkyColor);
    l.ambientGround = glm::vec3(settings.ambientGroundColor);
    l.fogColor = glm::vec3(settings.fogColor);
    if (settings.fog) {
        using M = RenderSettings::FogMode;
        // A mode that is neither Linear nor Exponential counts as exponential squared.
        l.fogMode = settings.fogMode == M::Linear ? 1 : settings.fogMode == M::Exponential ? 2 : 3;
        l.fogDensity = std::max(settings.fogDensity, 0.0f);
        // The shader divides by end - start; give it the pair in order, never equal.
        l.fogStart = std::min(settings.fogStartDistance, settings.fogEndDistance);
        // With both distances at 50 the pair becomes 50 and 50.001.
        l.fogEnd = std::max(std::max(settings.fogStartDistance, settings.fogEndDistance), l.fogStart + 0.001f);
    }
    return l;
}

}  // namespace engine

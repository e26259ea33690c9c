/*
 * Turns the fog settings and a distance into the share of surface colour that remains, and finds
 * the current run's settings.
 */
#include "engine/scene3d/RenderSettings.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Runtime.h"

namespace engine {

float RenderSettings::fogVisibility(float distance) const {
    if (!fog) return 1.0f;
    distance = std::max(distance, 0.0f);
    switch (fogMode) {
        case FogMode::Linear: {
            // Start and end given the wrong way round still fade, rather than flip.
            const float lo = std::min(fogStartDistance, fogEndDistance);
            const float hi = std::max(fogStartDistance, fogEndDistance);
            // Equal distances would divide by zero below, so they give a hard edge instead.
            if (hi - lo < 1e-4f) return distance < lo ? 1.0f : 0.0f;
            // With the defaults of 80 and 400, a distance of 240 gives 160 / 320 = 0.5.
            return std::clamp((hi - distance) / (hi - lo), 0.0f, 1.0f);
        }
        case FogMode::Exponential:
            return std::clamp(std::exp(-std::max(fogDensity, 0.0f) * distance), 0.0f, 1.0f);
        case FogMode::ExponentialSquared: {
            const float k = std::max(fogDensity, 0.0f) * distance;
            // Density 0.01 at 100 m gives k = 1, leaving about 0.37.
            return std::clamp(std::exp(-k * k), 0.0f, 1.0f);
        }
    }
    return 1.0f;
}

RenderSettings& RenderSettings::current() { return Runtime::current().service<RenderSettings>(); }

}  // namespace engine

#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Registry.h"
#include "engine/core/TypeDesc.h"

namespace engine {

// How the world looks beyond its objects: fog, ambient light and smoothed edges. One
// per run (a process-wide service, reachable by scenarios as "RenderSettings"); a scene
// sets it through a RenderEnvironment. Fog fades to `fogColor` between the start and end
// distances (Linear) or by `fogDensity` (the exponential modes). Edges are smoothed at
// the device's quality levels from `smoothEdgesFromQuality` up (by default the two
// highest of six); lower levels keep hard edges and the frame time smoothing costs.
struct RenderSettings {
    enum class FogMode : int32_t { Linear, Exponential, ExponentialSquared };

    bool fog = false;
    FogMode fogMode = FogMode::Linear;
    Color fogColor{0.62f, 0.72f, 0.82f, 1.0f};
    float fogDensity = 0.01f;
    float fogStartDistance = 80.0f;
    float fogEndDistance = 400.0f;
    Color ambientSkyColor{0.55f, 0.60f, 0.68f, 1.0f};
    Color ambientGroundColor{0.30f, 0.28f, 0.25f, 1.0f};
    int32_t smoothEdgesFromQuality = 4;

    // How much of a surface's colour is left after fog at `distance` metres (1 = no fog).
    float fogVisibility(float distance) const;
    // Whether frames drawn at that quality level have their edges smoothed.
    bool smoothsEdges(int qualityLevel) const { return qualityLevel >= smoothEdgesFromQuality; }

    // The run's settings (made with the defaults on first use).
    static RenderSettings& current();

    template <class B>
    static void describe(B& b) {
        b.field("fog", &RenderSettings::fog)
            .field("fogMode", &RenderSettings::fogMode)
            .field("fogColor", &RenderSettings::fogColor)
            .field("fogDensity", &RenderSettings::fogDensity)
            .field("fogStartDistance", &RenderSettings::fogStartDistance)
            .field("fogEndDistance", &RenderSettings::fogEndDistance)
            .field("ambientSkyColor", &RenderSettings::ambientSkyColor)
            .field("ambientGroundColor", &RenderSettings::ambientGroundColor)
            .field("smoothEdgesFromQuality", &RenderSettings::smoothEdgesFromQuality);
    }
    static void reflect(RecordBuilder<RenderSettings>& b) { describe(b); }
    static void reflect(TypeBuilder<RenderSettings>& b) { describe(b); }
};

template <>
struct EnumNames<RenderSettings::FogMode> {
    static std::vector<std::string> names() { return {"Linear", "Exponential", "ExponentialSquared"}; }
};

}  // namespace engine

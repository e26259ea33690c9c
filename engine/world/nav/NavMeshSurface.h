#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Registry.h"
#include "engine/world/nav/NavBuildSettings.h"

namespace engine {

// Builds the run's navigation mesh from the enabled NavMeshSource components on
// its object and below it (or, with `collectAll`, in the whole run), at its first
// frame when `buildOnStart` is set and whenever BuildNavMesh is called. The mesh it
// built is cleared when the surface is destroyed, so a scene that is left does not
// leave its floor behind for the next one.
class NavMeshSurface : public Component {
public:
    float agentRadius = 0.5f;
    float agentHeight = 2.0f;
    float agentMaxClimb = 0.4f;
    float agentMaxSlope = 45.0f;
    float cellSize = 0.3f;
    float cellHeight = 0.2f;
    int32_t tileSize = 128;
    bool collectAll = false;
    bool buildOnStart = true;

    // False when the sources make no mesh; the previous mesh then stays and
    // `lastError` says why.
    bool buildNavMesh();
    // The mesh in service is the one this surface built last.
    bool isBuilt() const;
    const std::string& lastError() const { return lastError_; }
    NavBuildSettings buildSettings() const;

    void start() override;
    void onDestroy() override;

    static void reflect(TypeBuilder<NavMeshSurface>& b);

private:
    uint64_t builtGeneration_ = 0;
    bool built_ = false;
    std::string lastError_;
};

}  // namespace engine

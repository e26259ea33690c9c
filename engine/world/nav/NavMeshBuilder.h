#pragma once

#include <array>
#include <memory>
#include <string>

#include <glm/vec3.hpp>

class dtNavMesh;

namespace engine {

class NavGeometry;
struct NavBuildSettings;

// Voxelises geometry into a tiled Detour mesh. Internal to the navigation module and
// the only place that speaks Recast; engine users go through NavMesh.
class NavMeshBuilder {
public:
    static constexpr int kAreaSlots = 16;
    using MeshPtr = std::unique_ptr<dtNavMesh, void (*)(dtNavMesh*)>;

    struct Result {
        MeshPtr mesh{nullptr, &NavMeshBuilder::freeMesh};
        int tiles = 0;
        int polygons = 0;
        glm::vec3 boundsMin{0.0f};  // of the geometry that went in
        glm::vec3 boundsMax{0.0f};
        std::string error;  // set when mesh is null
    };

    // `recastArea[i]` is the Recast area id for triangles of engine area i: 0 makes
    // them solid, i + 1 makes them floor of area i. Triangle areas must already be
    // known valid indices and the geometry and settings validated.
    static Result build(const NavGeometry& geometry, const NavBuildSettings& settings,
                        const std::array<unsigned char, kAreaSlots>& recastArea);

    static void freeMesh(dtNavMesh* mesh);
};

}  // namespace engine

#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <glm/vec3.hpp>

#include "engine/world/nav/NavBuildSettings.h"
#include "engine/world/nav/NavPath.h"

namespace engine {

class NavGeometry;

// The navigation mesh of the run: a process-wide service (`NavMesh::current()` or
// `Runtime::service<NavMesh>()`), built from explicit geometry, either by a
// NavMeshSurface component from the NavMeshSource components below it or by calling
// `build` with a NavGeometry.
//
// Areas are named; an area mask has bit i set to admit area i (-1 admits all). Two
// areas always exist: "Walkable" (0) and "Nothing" (1, solid, so no polygon ever
// carries it and an agent restricted to it cannot move). Up to 16 areas.
//
// Failed builds leave the previous mesh in place. Queries on a mesh that was never
// built find nothing.
class NavMesh {
public:
    static constexpr int kAllAreas = -1;
    static constexpr int kMaxAreas = 16;
    static constexpr int kWalkableArea = 0;
    static constexpr int kNothingArea = 1;

    NavMesh();
    ~NavMesh();
    NavMesh(const NavMesh&) = delete;
    NavMesh& operator=(const NavMesh&) = delete;

    // The mesh of the running runtime.
    static NavMesh& current();

    // The index of a named area, or -1 when no area has that name.
    int areaFromName(std::string_view name) const;
    // Adds a walkable area with a path cost per metre (>= 1 keeps path searches
    // exact), or changes the cost of an existing walkable one. -1 when the table is
    // full, the name is empty or names the solid area, or the cost is not >= 1.
    int defineArea(const std::string& name, float cost = 1.0f);
    // "" for an index that names no area.
    const std::string& areaName(int area) const;
    bool isWalkableArea(int area) const;
    float areaCost(int area) const;

    // Replaces the mesh. On failure (bad geometry or settings, nothing walkable, a
    // town too large for the tile grid) the old mesh stays and `error` says why.
    bool build(const NavGeometry& geometry, const NavBuildSettings& settings = {}, std::string* error = nullptr);
    void clear();
    bool isBuilt() const;
    // Changes with every successful build and every clear, so holders of paths know
    // to plan again.
    uint64_t generation() const { return generation_; }
    int tileCount() const { return tiles_; }
    int polygonCount() const { return polygons_; }
    const NavBuildSettings& settings() const { return settings_; }

    // The nearest point of the mesh within `maxDistance` of `point`, on polygons of
    // the areas in `areaMask`; nothing when there is none, the mask admits no area,
    // or the input is not finite.
    std::optional<glm::vec3> samplePosition(const glm::vec3& point, float maxDistance, int areaMask) const;
    // The nearest point of the mesh inside a box around `point`; a flat wide box
    // prefers the surface below a standing agent over a floor above its head.
    std::optional<glm::vec3> nearestPoint(const glm::vec3& point, const glm::vec3& halfExtents, int areaMask) const;
    // The corners of the cheapest path between two points on (or within a couple of
    // metres of) the mesh, on the areas in `areaMask`.
    NavPath findPath(const glm::vec3& from, const glm::vec3& to, int areaMask) const;

private:
    struct Area {
        std::string name;
        float cost = 1.0f;
        bool walkable = false;
    };
    struct Detour;
    struct LastBuild;

    std::array<Area, kMaxAreas> areas_;
    std::unique_ptr<Detour> detour_;
    std::unique_ptr<LastBuild> last_;
    NavBuildSettings settings_;
    uint64_t generation_ = 0;
    int tiles_ = 0;
    int polygons_ = 0;
};

}  // namespace engine

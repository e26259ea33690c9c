#pragma once

#include <string>

namespace engine {

// How a navigation mesh is voxelised and which agent it is carved for. Lengths are
// metres. The defaults suit a person-sized pedestrian in a town: 0.3 m cells keep
// kerbs and doorways, 128-cell tiles (38.4 m) keep a town of a few kilometres inside
// the polygon references Detour can address.
struct NavBuildSettings {
    float cellSize = 0.3f;         // horizontal voxel size
    float cellHeight = 0.2f;       // vertical voxel size
    float agentHeight = 2.0f;      // clearance needed above a walkable surface
    float agentRadius = 0.5f;      // the mesh keeps this far from walls
    float agentMaxClimb = 0.4f;    // highest step walked up or down
    float agentMaxSlope = 45.0f;   // steepest walkable slope, degrees
    int tileSize = 128;            // tile edge, in cells
    float maxEdgeLength = 12.0f;   // longest polygon edge along a wall
    float maxSimplificationError = 1.3f;  // cells a wall outline may deviate
    float minRegionArea = 8.0f;    // islands smaller than this (square cells, as a side) are dropped
    float mergeRegionArea = 20.0f; // regions smaller than this (side, in cells) merge into neighbours
    float detailSampleDistance = 6.0f;   // in cells; heights are sampled this often
    float detailSampleMaxError = 1.0f;   // in cell heights

    // Empty when usable, otherwise what is wrong, naming the setting.
    std::string validate() const;

    bool operator==(const NavBuildSettings&) const = default;
};

}  // namespace engine

/*
 * Checks the build settings one after another and returns the message for the first that is out of
 * range, or an empty string when all pass. NavMesh::build() calls it before any other work.
 */
#include "engine/world/nav/NavBuildSettings.h"

#include <cmath>

namespace engine {

namespace {
// The finite test is needed for infinity, which would pass the comparison alone.
bool positive(float v) { return std::isfinite(v) && v > 0.0f; }
bool nonNegative(float v) { return std::isfinite(v) && v >= 0.0f; }
}  // namespace

std::string NavBuildSettings::validate() const {
    if (!positive(cellSize)) return "cellSize must be a positive number of metres";
    if (!positive(cellHeight)) return "cellHeight must be a positive number of metres";
    if (!positive(agentHeight)) return "agentHeight must be a positive number of metres";
    if (!nonNegative(agentRadius)) return "agentRadius must not be negative";
    if (!nonNegative(agentMaxClimb)) return "agentMaxClimb must not be negative";
    // NaN makes both comparisons false, so without the finite test it would be accepted as a
    // slope.
    if (!std::isfinite(agentMaxSlope) || agentMaxSlope < 0.0f || agentMaxSlope >= 90.0f)
        return "agentMaxSlope must lie in [0, 90) degrees";
    if (tileSize < 16 || tileSize > 1024) return "tileSize must lie in [16, 1024] cells";
    if (!nonNegative(maxEdgeLength)) return "maxEdgeLength must not be negative";
    if (!nonNegative(maxSimplificationError)) return "maxSimplificationError must not be negative";
    if (!nonNegative(minRegionArea) || !nonNegative(mergeRegionArea))
        return "region areas must not be negative";
    if (!nonNegative(detailSampleDistance) || !nonNegative(detailSampleMaxError))
        return "detail sampling values must not be negative";
    return {};
}

}  // namespace engine

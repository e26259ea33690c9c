#pragma once

#include <glm/vec2.hpp>

#include "engine/scene3d/Light.h"

namespace engine {

struct RenderSettings;

// What a frame draws at one of the device's quality levels: how many pixels the world's
// picture has, how the sun's shadows are made and read, and whether the picture's edges
// are smoothed. The stock table follows the six stock levels: the two highest draw at
// the window's full resolution with soft shadows from a fine map, each lower one gives
// up a little more of the fragment work a software renderer pays for pixel by pixel.
// The UI is drawn at the window's resolution at every level.
struct DrawQuality {
    float renderScale = 1.0f;        // of the window's size in each direction
    Light::Shadows shadows = Light::Shadows::Soft;  // at most: a light that asks for less gets less
    int shadowResolution = 2048;     // texels along the map's side
    bool smoothEdges = false;        // only where the picture is drawn at full scale
    // Round shapes whose section spans fewer pixels of radius in the picture, or texels
    // in the shadow map, are cut coarser: below 8 the two forms differ by under half a
    // pixel. A low sun stretches a texel over several pixels of ground.
    float coarseShapesBelow = 8.0f;
    float coarseShadowsBelow = 4.0f;
    // Items whose bounds span fewer pixels (texels) of radius than this are left out.
    float hideShapesBelow = 0.5f;

    // The entry for `level` (clamped into the stock table), edges smoothed from the
    // settings' own threshold up.
    static DrawQuality forLevel(int level, const RenderSettings& settings);

    // The picture's size for a window drawable of `drawable` pixels, never below one.
    glm::ivec2 pictureSize(glm::ivec2 drawable) const;
};

}  // namespace engine

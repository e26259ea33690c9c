#pragma once

#include <glm/vec3.hpp>

#include "engine/render/DrawItem.h"
#include "engine/render/PrimitiveMeshes.h"

namespace engine {

struct ViewSetup;

// Picks the fine or the coarse form of each round shape for one pass, by how many
// pixels (or shadow-map texels) of radius the shape's round section spans there: the
// coarse form strays from the fine one by a twentieth of that radius, so below a few
// pixels nobody can tell them apart, and a software renderer shades far fewer points.
struct DetailPicker {
    glm::vec3 eye{0.0f};
    float pixelsPerMetre = 0.0f;  // at a metre's distance, or anywhere in a parallel projection
    bool perspective = true;
    float coarseBelow = 0.0f;  // pixels of radius; 0 keeps every shape fine
    float hideBelow = 0.0f;    // pixels of bounding radius; 0 draws everything

    static DetailPicker forView(const ViewSetup& view);
    static DetailPicker forMap(float texelsPerMetre, float coarseBelow, float hideBelow);
    ShapeDetail pick(const DrawItem& item) const;
    // Whether the whole item is smaller than a pixel or so there: it would only add a
    // dot here and there that comes and goes as it moves, and costs a shape's points.
    bool hides(const DrawItem& item) const;
};

}  // namespace engine

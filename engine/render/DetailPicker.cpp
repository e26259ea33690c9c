/*
 * Judges how large a shape appears in pixels, for a camera view or a map with a fixed scale, to
 * choose a coarser mesh or hide the shape. Both factories fill the same fields, and pick and hides
 * divide by distance only in perspective.
 */
#include "engine/render/DetailPicker.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/render/ViewSetup.h"

namespace engine {

DetailPicker DetailPicker::forView(const ViewSetup& view) {
    DetailPicker p;
    p.eye = view.eye;
    // A perspective projection divides by depth (its w row is -z), a parallel one not.
    p.perspective = view.projection[3][3] == 0.0f;
    // Clip space is 2 high, hence the half: a scale of 2 and 1080 rows give 1080 pixels per metre
    // at distance 1.
    p.pixelsPerMetre = view.projection[1][1] * float(view.height) * 0.5f;
    p.coarseBelow = view.coarseShapesBelow;
    p.hideBelow = view.hideShapesBelow;
    return p;
}

DetailPicker DetailPicker::forMap(float texelsPerMetre, float coarseBelow, float hideBelow) {
    DetailPicker p;
    p.perspective = false;
    p.pixelsPerMetre = texelsPerMetre;
    p.coarseBelow = coarseBelow;
    p.hideBelow = hideBelow;
    return p;
}

ShapeDetail DetailPicker::pick(const DrawItem& item) const {
    const bool round = item.mesh == PrimitiveKind::Cylinder || item.mesh == PrimitiveKind::Sphere ||
                       item.mesh == PrimitiveKind::Capsule;
    if (!round || coarseBelow <= 0.0f) return ShapeDetail::Fine;
    // The unit shapes are round about their Y axis; a sphere is round every way.
    float section = std::max(glm::length(glm::vec3(item.world[0])), glm::length(glm::vec3(item.world[2])));
    if (item.mesh == PrimitiveKind::Sphere) section = std::max(section, glm::length(glm::vec3(item.world[1])));
    float pixels = 0.5f * section * pixelsPerMetre;
    // The floor avoids dividing by zero when the eye is at the centre.
    if (perspective) pixels /= std::max(glm::length(item.center - eye), 0.01f);
    return pixels < coarseBelow ? ShapeDetail::Coarse : ShapeDetail::Fine;
}

// Measures item.radius for every kind of mesh, not just round ones; a threshold of zero hides
// nothing.
bool DetailPicker::hides(const DrawItem& item) const {
    if (hideBelow <= 0.0f) return false;
    float pixels = item.radius * pixelsPerMetre;
    if (perspective) pixels /= std::max(glm::length(item.center - eye), 0.01f);
    return pixels < hideBelow;
}

}  // namespace engine

#pragma once

#include "engine/render/MeshData.h"
#include "engine/scene3d/PrimitiveKind.h"

namespace engine {

// How finely a round shape is cut: Fine as it is drawn near, Coarse, with fewer
// points around, where it covers too few pixels for the difference to show. Shapes
// with flat faces are the same at both.
enum class ShapeDetail { Fine, Coarse };

// The geometry of each primitive, each inside the unit cube around its origin (a
// plane at y = 0 facing up). Faces are flat-shaded where the shape has edges and
// smooth where it is round; texture coordinates run 0..1 across each face, so a
// pattern tiles the same on every side.
MeshData makePrimitiveMesh(PrimitiveKind kind, ShapeDetail detail = ShapeDetail::Fine);

}  // namespace engine

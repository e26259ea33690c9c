#pragma once

#include "engine/render/MeshData.h"
#include "engine/scene3d/PrimitiveKind.h"

namespace engine {

// The geometry of each primitive, each inside the unit cube around its origin (a
// plane at y = 0 facing up). Faces are flat-shaded where the shape has edges and
// smooth where it is round; texture coordinates run 0..1 across each face, so a
// pattern tiles the same on every side.
MeshData makePrimitiveMesh(PrimitiveKind kind);

}  // namespace engine

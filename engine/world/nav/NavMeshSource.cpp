/*
 * Turns one source component into world-space triangles, appended to a geometry that several
 * sources share. The area name is resolved first, then the shape selects a box or an indexed mesh.
 * Each check comes before the first write, so a rejected source adds nothing.
 */
#include "engine/world/nav/NavMeshSource.h"

#include <glm/vec4.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/world/nav/NavGeometry.h"
#include "engine/world/nav/NavMesh.h"

namespace engine {

bool NavMeshSource::appendTo(NavGeometry& geometry, const NavMesh& areas) const {
    const int areaIndex = areas.areaFromName(area);
    if (areaIndex < 0) {
        log::warn("NavMeshSource on '{}': unknown navigation area '{}'; left out of the mesh", gameObject()->path(),
                  area);
        return false;
    }
    const glm::mat4 toWorld = transform().localToWorld();
    if (shape == Shape::Box) {
        geometry.addBox(toWorld, center, size, areaIndex);
        return true;
    }
    if (indices.size() % 3 != 0) {
        log::warn("NavMeshSource on '{}': {} indices do not make whole triangles; left out of the mesh",
                  gameObject()->path(), indices.size());
        return false;
    }
    // The whole list is checked before any vertex goes in, because a bad index found halfway would
    // leave part of a mesh in the shared geometry.
    for (int32_t i : indices) {
        if (i < 0 || size_t(i) >= vertices.size()) {
            log::warn("NavMeshSource on '{}': index {} names no vertex (there are {}); left out of the mesh",
                      gameObject()->path(), i, vertices.size());
            return false;
        }
    }
    // Indices count from this source's own first vertex, so they are shifted by what the geometry
    // already holds: with 8 vertices present, local index 2 becomes 10. The size must be read
    // before the loop below adds to it.
    const uint32_t base = static_cast<uint32_t>(geometry.vertices().size());
    for (const glm::vec3& v : vertices) geometry.addVertex(glm::vec3(toWorld * glm::vec4(v, 1.0f)));
    for (size_t t = 0; t + 2 < indices.size(); t += 3)
        geometry.addTriangle(base + uint32_t(indices[t]), base + uint32_t(indices[t + 1]), base + uint32_t(indices[t + 2]),
                             areaIndex);
    return true;
}

void NavMeshSource::reflect(TypeBuilder<NavMeshSource>& b) {
    b.field("shape", &NavMeshSource::shape)
        .field("center", &NavMeshSource::center)
        .field("size", &NavMeshSource::size)
        .field("area", &NavMeshSource::area)
        .field("vertices", &NavMeshSource::vertices)
        .field("indices", &NavMeshSource::indices);
}

}  // namespace engine

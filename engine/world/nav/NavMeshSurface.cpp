/*
 * Gathers sources into one geometry, has the shared NavMesh build from it, and remembers which
 * build was its own. The mesh belongs to the run, not to the surface, so the stored generation is
 * what ties the two together. isBuilt compares that number with the current one, and onDestroy
 * relies on the answer before clearing anything.
 */
#include "engine/world/nav/NavMeshSurface.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/world/nav/NavGeometry.h"
#include "engine/world/nav/NavMesh.h"
#include "engine/world/nav/NavMeshSource.h"

namespace engine {

NavBuildSettings NavMeshSurface::buildSettings() const {
    NavBuildSettings s;
    s.agentRadius = agentRadius;
    s.agentHeight = agentHeight;
    s.agentMaxClimb = agentMaxClimb;
    s.agentMaxSlope = agentMaxSlope;
    s.cellSize = cellSize;
    s.cellHeight = cellHeight;
    s.tileSize = tileSize;
    return s;
}

bool NavMeshSurface::buildNavMesh() {
    NavMesh& mesh = NavMesh::current();
    const std::vector<NavMeshSource*> sources = collectAll
                                                    ? Runtime::current().findObjectsOfType<NavMeshSource>()
                                                    : gameObject()->getComponentsInChildren<NavMeshSource>();
    NavGeometry geometry;
    for (const NavMeshSource* s : sources) {
        // The result is ignored on purpose of the loop: a source that is refused logs its own
        // warning and the others still go into the mesh. The NavMesh is passed only to look up
        // area names.
        if (s->isActiveAndEnabled()) s->appendTo(geometry, mesh);
    }
    if (!mesh.build(geometry, buildSettings(), &lastError_)) {
        log::warn("NavMeshSurface on '{}': {}", gameObject()->path(), lastError_);
        return false;
    }
    // Reached only after a successful build, so a failed one leaves the record of the earlier mesh
    // as it was.
    built_ = true;
    builtGeneration_ = mesh.generation();
    return true;
}

bool NavMeshSurface::isBuilt() const {
    const Runtime* rt = Runtime::currentOrNull();
    const NavMesh* mesh = rt ? rt->findService<NavMesh>() : nullptr;
    return built_ && mesh && mesh->isBuilt() && mesh->generation() == builtGeneration_;
}

void NavMeshSurface::start() {
    if (buildOnStart) buildNavMesh();
}

void NavMeshSurface::onDestroy() {
    // With surfaces A and B built in that order, destroying A must not remove B's mesh. A true
    // answer also proves that the runtime and the service exist, which the unchecked calls below
    // depend on.
    if (!isBuilt()) return;
    Runtime::currentOrNull()->findService<NavMesh>()->clear();
}

void NavMeshSurface::reflect(TypeBuilder<NavMeshSurface>& b) {
    b.field("agentRadius", &NavMeshSurface::agentRadius)
        .field("agentHeight", &NavMeshSurface::agentHeight)
        .field("agentMaxClimb", &NavMeshSurface::agentMaxClimb)
        .field("agentMaxSlope", &NavMeshSurface::agentMaxSlope)
        .field("cellSize", &NavMeshSurface::cellSize)
        .field("cellHeight", &NavMeshSurface::cellHeight)
        .field("tileSize", &NavMeshSurface::tileSize)
        .field("collectAll", &NavMeshSurface::collectAll)
        .field("buildOnStart", &NavMeshSurface::buildOnStart)
        .readOnly("built", &NavMeshSurface::isBuilt)
        .op("BuildNavMesh", &NavMeshSurface::buildNavMesh);
}

}  // namespace engine

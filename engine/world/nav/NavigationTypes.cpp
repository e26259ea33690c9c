/*
 * Enters four component types in the shared Registry under their string names, then calls the
 * minimap's own registration, so a single call covers both groups.
 */
#include "engine/world/nav/NavigationTypes.h"

#include "engine/core/Registry.h"
#include "engine/world/minimap/MinimapTypes.h"
#include "engine/world/nav/NavMeshAgent.h"
#include "engine/world/nav/NavMeshSource.h"
#include "engine/world/nav/NavMeshSurface.h"
#include "engine/world/nav/RoadNetwork.h"

namespace engine {

void registerNavigationTypes() {
    Registry& r = Registry::instance();
    r.addComponent<NavMeshSurface>("NavMeshSurface");
    r.addComponent<NavMeshSource>("NavMeshSource");
    r.addComponent<NavMeshAgent>("NavMeshAgent");
    r.addComponent<RoadNetwork>("RoadNetwork");
    registerMinimapTypes();
}

}  // namespace engine

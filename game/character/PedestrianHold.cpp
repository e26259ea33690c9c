/*
 * Holds or frees a pedestrian by changing which navigation areas its agent may use; objects
 * without an agent are left as they are.
 */
#include "game/character/PedestrianHold.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/vehicles/VehicleController.h"
#include "engine/world/nav/NavMesh.h"
#include "engine/world/nav/NavMeshAgent.h"

namespace game {

using engine::GameObject;

// A car passing at speed is no reason to stop.
void stopPedestrian(GameObject& human) {
    if (const auto* car = human.getComponent<engine::VehicleController>(); car && car->speed() >= 5.0f) return;
    auto* agent = human.getComponent<engine::NavMeshAgent>();
    if (!agent) return;
    const int nothing = engine::NavMesh::current().areaFromName("Nothing");
    // A negative index means the name is unknown. Shifting by it would be undefined, so the agent
    // keeps its present mask.
    if (nothing < 0) {
        engine::log::warn("NavMesh area 'Nothing' not found. Please define it in Navigation > Areas.");
        return;
    }
    // The mask has one bit per area, so an area index of 3 gives 1 << 3 = 8.
    agent->areaMask = 1 << nothing;
}

void releasePedestrian(GameObject& human) {
    auto* agent = human.getComponent<engine::NavMeshAgent>();
    if (!agent) return;
    const int walkable = engine::NavMesh::current().areaFromName("Walkable");
    if (walkable < 0) {
        engine::log::warn("NavMesh area 'Walkable' not found. Please define it in Navigation > Areas.");
        return;
    }
    // The mask is overwritten, not restored: afterwards the agent may use "Walkable" alone,
    // whatever it was allowed before.
    agent->areaMask = 1 << walkable;
}

}  // namespace game

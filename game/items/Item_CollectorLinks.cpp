// The collector's reach into the character's animation sets and the trucks' cargo
// holders, each skipped when the scene has none.
#include "game/character/AnimatorControllerSwitcher.h"
#include "game/items/Item_Collector.h"
#include "game/vehicles/TruckStatsVehicle.h"

namespace game {

void Item_Collector::switchToCarrying(bool carrying) {
    AnimatorControllerSwitcher* switcher = AnimatorControllerSwitcher::instance();
    if (!switcher) return;
    if (carrying) {
        switcher->SwitchToController2();
    } else {
        switcher->SwitchToController1();
    }
}

engine::GameObject* Item_Collector::loadingPlaceOf(engine::GameObject* hit) {
    // A truck is hit by its body; its cargo holder carries no collider of its own.
    const TruckStatsVehicle* truck = hit->getComponentInParent<TruckStatsVehicle>();
    if (truck && truck->ItemsInTruck) return truck->ItemsInTruck.get();
    return hit;
}

}  // namespace game

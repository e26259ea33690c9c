/*
 * Adds the traffic car and spawner components to the engine registry under their names; a static
 * flag makes repeated calls do nothing.
 */
#include "engine/world/traffic/TrafficTypes.h"

#include "engine/core/Registry.h"
#include "engine/world/traffic/TrafficCar.h"
#include "engine/world/traffic/TrafficSpawner.h"

namespace engine {

void registerTrafficTypes() {
    static bool done = false;
    if (done) return;
    done = true;
    auto& r = Registry::instance();
    r.addComponent<TrafficCar>("TrafficCar");
    r.addComponent<TrafficSpawner>("TrafficSpawner");
}

}  // namespace engine

/*
 * Registers the view-distance and terrain components by name, once per process, because the static
 * flag turns repeated calls into no-ops.
 */
#include "game/flow/ViewDistanceTypes.h"

#include "engine/core/Registry.h"
#include "game/flow/GraphsControl.h"
#include "game/flow/TerrainSettings.h"

namespace game {

void registerViewDistanceTypes() {
    static bool done = false;
    if (done) return;
    done = true;
    auto& r = engine::Registry::instance();
    r.addComponent<GraphsControl>("GraphsControl");
    r.addComponent<TerrainSettings>("TerrainSettings");
}

}  // namespace game

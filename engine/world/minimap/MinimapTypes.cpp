/*
 * Makes the minimap components known to the shared registry under their type names; code that
 * looks one of them up by name needs this call to have run first.
 */
#include "engine/world/minimap/MinimapTypes.h"

#include "engine/core/Registry.h"
#include "engine/world/minimap/MinimapCamera.h"
#include "engine/world/minimap/MinimapItem.h"
#include "engine/world/minimap/MinimapRoute.h"
#include "engine/world/minimap/NavigationMarker.h"

namespace engine {

void registerMinimapTypes() {
    Registry& r = Registry::instance();
    r.addComponent<MinimapCamera>("MinimapCamera");
    r.addComponent<MinimapItem>("MinimapItem");
    r.addComponent<MinimapRoute>("MinimapRoute");
    r.addComponent<NavigationMarker>("NavigationMarker");
}

}  // namespace engine

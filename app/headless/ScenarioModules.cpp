/*
 * Passes one ScenarioExtensions to each module's install function in turn, so all of them register
 * in the same place. Including a module's header is not enough: without its call here, this
 * function leaves that module's commands uninstalled.
 */
#include "app/headless/ScenarioModules.h"

#include "app/headless/media/MediaCommands.h"
#include "app/headless/online/OnlineCommands.h"
#include "app/headless/scenario/ScenarioExtensions.h"
#include "app/headless/screen/ColourCommands.h"
#include "app/headless/screen/ScreenCommands.h"
#include "app/headless/world/CountCommands.h"
#include "app/headless/world/PlaceCommands.h"
#include "app/headless/world/WorldCommands.h"

namespace frontend {

void installScenarioModules(ScenarioExtensions& extensions) {
    installOnlineCommands(extensions);
    installMediaCommands(extensions);
    installWorldCommands(extensions);
    installScreenCommands(extensions);
    installColourCommands(extensions);
    installPlaceCommands(extensions);
    installCountCommands(extensions);
}

}  // namespace frontend

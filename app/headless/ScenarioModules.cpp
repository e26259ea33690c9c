#include "app/headless/ScenarioModules.h"

#include "app/headless/media/MediaCommands.h"
#include "app/headless/online/OnlineCommands.h"
#include "app/headless/scenario/ScenarioExtensions.h"

namespace frontend {

void installScenarioModules(ScenarioExtensions& extensions) {
    // Still to come: input and teleport parse and report "not available yet".
    installOnlineCommands(extensions);
    installMediaCommands(extensions);
}

}  // namespace frontend

#include "app/headless/ScenarioModules.h"

#include "app/headless/online/OnlineCommands.h"
#include "app/headless/scenario/ScenarioExtensions.h"

namespace frontend {

void installScenarioModules(ScenarioExtensions& extensions) {
    // Still to come: input, teleport and the said/said-count/event/notification
    // expectations parse and report "not available yet".
    installOnlineCommands(extensions);
}

}  // namespace frontend

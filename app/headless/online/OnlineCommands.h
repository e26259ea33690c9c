#pragma once

namespace frontend {

class ScenarioExtensions;

// The scenario commands of the simulated outside world: `network`, `ads`, `remote`,
// `app` and the expectation `expect ad`.
void installOnlineCommands(ScenarioExtensions& extensions);

}  // namespace frontend

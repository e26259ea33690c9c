#pragma once

namespace frontend {

class ScenarioExtensions;

// The scenario commands that come from modules beyond the runner (the simulated online
// services, input, teleporting, the narrator, analytics, notifications). Each module
// that provides some adds one line to ScenarioModules.cpp.
void installScenarioModules(ScenarioExtensions& extensions);

}  // namespace frontend

#pragma once

namespace frontend {

class ScenarioExtensions;

// The scenario expectations of the narrator, the analytics log and local notifications:
// `expect said`, `expect said-count`, `expect event` and `expect notification`.
void installMediaCommands(ScenarioExtensions& extensions);

}  // namespace frontend

#pragma once

namespace frontend {

class ScenarioExtensions;

// The scenario expectations about which objects exist: `expect count` (live components
// of a type, or only the active and enabled ones) and `expect empty` / `expect present`
// (a reference field refers to no object, or to one).
void installCountCommands(ScenarioExtensions& extensions);

}  // namespace frontend

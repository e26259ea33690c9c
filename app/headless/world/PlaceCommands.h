#pragma once

namespace frontend {

class ScenarioExtensions;

// The scenario expectations about where objects are in the world: `expect position`
// (an object is within some metres of a point) and `expect distance` (how far apart
// two objects are), both between the objects' world positions.
void installPlaceCommands(ScenarioExtensions& extensions);

}  // namespace frontend

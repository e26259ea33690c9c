#pragma once

namespace frontend {

class ScenarioExtensions;

// `expect colour`: the colour a label or image on an object is drawn in, as the game set
// it, against a #RRGGBB or #RRGGBBAA word.
void installColourCommands(ScenarioExtensions& extensions);

}  // namespace frontend

#pragma once

namespace frontend {

class ScenarioExtensions;

// The scenario expectations about where things are drawn, on a 1280×720 reference
// screen laid out as the window lays out the UI and the ads: `expect rect` (a UI
// element's rectangle), `expect banner` (a banner or medium rectangle is drawn) and
// `expect banner-rect` (a drawn ad overlaps an element).
void installScreenCommands(ScenarioExtensions& extensions);

}  // namespace frontend

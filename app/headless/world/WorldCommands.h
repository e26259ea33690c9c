#pragma once

namespace frontend {

class ScenarioExtensions;

// The scenario commands that act on the player's controls and the world: `input` holds
// a virtual input axis, `teleport` moves an object and its physics bodies (at rest), to
// a point or in front of another object.
void installWorldCommands(ScenarioExtensions& extensions);

}  // namespace frontend

#pragma once

namespace game {
// Adds every game component and process-wide object to the engine's registry, so
// scenes and scenarios can name them, the game's layers to the engine's layer table, its
// models to the model library and its vehicles' tunings to the vehicle presets.
// Call once at start-up, after the engine's own types and before the first scene is read.
void registerGameTypes();
}  // namespace game

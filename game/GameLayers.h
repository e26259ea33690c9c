#pragma once

namespace game {
// Names the town's layers in the engine's layer table: people, roads, ground, buildings,
// traffic, the player's vehicles, the minimap, things to pick up, the player. Scenes
// name these, so call it at start-up, before the first scene is read.
void registerGameLayers();
}  // namespace game

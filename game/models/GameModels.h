#pragma once

namespace game {
// Adds the town's models (people, pets, vehicles, buildings, props) to the engine's model
// library. Call at start-up, before the first scene is read; later calls do nothing.
void registerGameModels();
}  // namespace game

#pragma once

namespace game {

// Registers the mission state and the auction components with the engine registry.
void registerMissionTypes();

}  // namespace game

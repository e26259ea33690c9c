#pragma once

namespace game {

// Registers the gameplay controller with its records and events.
void registerGameControllerTypes();

}  // namespace game

#pragma once

namespace game {
// Adds the ready tunings of the town's four-wheel vehicles ("Car", "Truck", "Tank",
// "QuadBike", as vehicle templates name them) to the engine's vehicle presets. Call at
// start-up, before the first scene is read; later calls do nothing.
void registerVehicleTunings();
}  // namespace game

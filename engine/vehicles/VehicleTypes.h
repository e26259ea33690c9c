#pragma once

namespace engine {
// Registers the vehicle, flight, motorbike, hovercraft and traffic types. Called from
// registerEngineTypes.
void registerVehicleTypes();
}  // namespace engine

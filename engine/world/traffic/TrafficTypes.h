#pragma once

namespace engine {
// Registers the traffic component types. Called from registerVehicleTypes.
void registerTrafficTypes();
}  // namespace engine

#pragma once

namespace engine {
// Registers the navigation, road and minimap component types. Called from
// registerEngineTypes.
void registerNavigationTypes();
}  // namespace engine

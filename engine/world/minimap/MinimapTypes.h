#pragma once

namespace engine {
// Registers the minimap, route and marker component types.
void registerMinimapTypes();
}  // namespace engine

#pragma once

namespace engine {
// Adds the engine's own component types (UI, physics, media, …) to the registry.
// Call once at start-up, before the game's types. Calling it again does nothing.
void registerEngineTypes();
}  // namespace engine

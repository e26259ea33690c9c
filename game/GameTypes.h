#pragma once

namespace game {
// Adds every game component and process-wide object to the engine's registry, so
// scenes and scenarios can name them. Call once at start-up, after the engine's own types.
void registerGameTypes();
}  // namespace game

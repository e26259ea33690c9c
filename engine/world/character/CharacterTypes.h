#pragma once

namespace engine {
// Adds the third-person character and its camera to the registry. Calling it again
// does nothing.
void registerCharacterTypes();
}  // namespace engine

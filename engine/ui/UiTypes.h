#pragma once

namespace engine {
// Registers the UI component types. Safe to call more than once.
void registerUiTypes();
}  // namespace engine

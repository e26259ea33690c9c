#pragma once

namespace engine {
// Registers the simulated ad networks' diagnostics for scenarios. Safe to call more than once.
void registerAdsTypes();
}  // namespace engine

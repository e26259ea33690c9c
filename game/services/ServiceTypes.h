#pragma once

namespace game {
// Registers the ad manager, Firebase, attribution and bootstrap components. Safe to call
// more than once.
void registerServiceTypes();
}  // namespace game

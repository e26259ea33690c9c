#pragma once

namespace game {
// Registers the view-distance tiers and the terrain detail they set. Safe to call more
// than once.
void registerViewDistanceTypes();
}  // namespace game

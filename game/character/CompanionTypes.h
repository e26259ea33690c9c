#pragma once

namespace game {
// Registers the pets, the pedestrians with their clean-up, the house gate guard and the
// self-destroying helper. Safe to call more than once.
void registerCompanionTypes();
}  // namespace game

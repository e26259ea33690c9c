#pragma once

namespace game {
// Registers the daily-reward panels, the store's free offers and the narrator test
// lines. Safe to call more than once.
void registerRewardTypes();
}  // namespace game

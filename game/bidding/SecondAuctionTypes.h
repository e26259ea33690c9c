#pragma once

namespace game {
// Registers the plainer auction variant. Safe to call more than once.
void registerSecondAuctionTypes();
}  // namespace game

#pragma once

namespace game {

// Registers item pickup, the pawn shop, the auction entry zone and item pricing.
void registerItemTypes();

}  // namespace game

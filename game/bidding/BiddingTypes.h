#pragma once

namespace game {

// Registers the auction components with the engine registry.
void registerBiddingTypes();

}  // namespace game

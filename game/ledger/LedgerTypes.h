#pragma once

namespace game {

// Registers the ledger of missions and its panel with the engine registry.
void registerLedgerTypes();

}  // namespace game

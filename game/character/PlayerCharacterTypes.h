#pragma once

namespace game {

// Registers the walking character's glue, its animation switchers and its cameras.
void registerPlayerCharacterTypes();

}  // namespace game

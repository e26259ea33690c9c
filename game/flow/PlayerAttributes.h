/*
 * Holds the scene-set data of one selectable entry and registers its fields by name for loading.
 */
#pragma once

#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/core/TypeDesc.h"

namespace game {

// One vehicle or character of the selection list, as the scene sets it.
struct PlayerAttributes {
    // Picks the store key of the unlock, so two entries with the same id would share one purchase.
    int32_t playerID = 0;
    engine::ObjRef PlayerObject;
    // The three stats are on a scale of 100: 80 fills a bar to 0.8.
    int32_t Speed = 0;
    int32_t Health = 0;
    int32_t Acceleration = 0;
    // For entries after the first, the selection screen overwrites this from the store.
    bool Locked = false;
    bool UnlockThroughGems = false;
    bool UnlockThroughWatchVideo = false;
    bool UnlockThroughCoins = false;
    // Also the price in gems when the entry unlocks through gems.
    int32_t CoinsPrice = 0;

    static void reflect(engine::RecordBuilder<PlayerAttributes>& r) {
        r.field("playerID", &PlayerAttributes::playerID)
            .field("PlayerObject", &PlayerAttributes::PlayerObject)
            .field("Speed", &PlayerAttributes::Speed)
            .field("Health", &PlayerAttributes::Health)
            .field("Acceleration", &PlayerAttributes::Acceleration)
            .field("Locked", &PlayerAttributes::Locked)
            .field("UnlockThroughGems", &PlayerAttributes::UnlockThroughGems)
            .field("UnlockThroughWatchVideo", &PlayerAttributes::UnlockThroughWatchVideo)
            .field("UnlockThroughCoins", &PlayerAttributes::UnlockThroughCoins)
            .field("CoinsPrice", &PlayerAttributes::CoinsPrice);
    }
};

}  // namespace game

/*
 * Reads and writes the player's balances, progress and choices straight through the keys of the
 * settings store, with no cached copy of a stored value. Balance changes pass from addCoins or
 * addGems through saturatedSum to the setter, which writes and then raises the matching event. The
 * other setters write without announcing anything, so code that shows those values has to read
 * them again itself.
 */
#include "game/flow/OV_SaveData.h"

#include <algorithm>
#include <limits>

#include "engine/core/Runtime.h"
#include "game/flow/StoreKeys.h"

namespace game {

OV_SaveData& OV_SaveData::Instance() { return engine::Runtime::current().service<OV_SaveData>(); }

// The events belong to the single instance, so subscribing creates it if it does not exist yet.
engine::Event<>& OV_SaveData::allCashUpdate() { return Instance().cashUpdate_; }
engine::Event<>& OV_SaveData::allGemsUpdate() { return Instance().gemsUpdate_; }

int32_t OV_SaveData::Coins() const { return keys::read(keys::coins); }
void OV_SaveData::setCoins(int32_t value) {
    // The write comes before the event, so a subscriber that calls Coins() in its handler reads
    // the new balance.
    keys::write(keys::coins, value);
    cashUpdate_.raise();
}

void OV_SaveData::addCoins(int64_t amount) { setCoins(saturatedSum(Coins(), amount)); }

int32_t OV_SaveData::Gems() const { return keys::read(keys::gems); }
void OV_SaveData::setGems(int32_t value) {
    keys::write(keys::gems, value);
    gemsUpdate_.raise();
}

void OV_SaveData::addGems(int64_t amount) { setGems(saturatedSum(Gems(), amount)); }

// With a balance of 2,147,483,000, adding 1,000 would give 2,147,484,000, so the result is held at
// 2,147,483,647. Clamping the amount first does not alter the result, since its bounds span the
// whole 32-bit range from one end to the other.
int32_t OV_SaveData::saturatedSum(int32_t balance, int64_t amount) {
    constexpr int64_t lo = std::numeric_limits<int32_t>::min();
    constexpr int64_t hi = std::numeric_limits<int32_t>::max();
    // The amount is clamped first, so the sum itself cannot overflow 64 bits.
    const int64_t sum = int64_t{balance} + std::clamp(amount, lo - hi, hi - lo);
    return static_cast<int32_t>(std::clamp(sum, lo, hi));
}

int32_t OV_SaveData::Level() const { return keys::read(keys::level); }
void OV_SaveData::setLevel(int32_t value) { keys::write(keys::level, value); }

int32_t OV_SaveData::finalPlayer() const { return keys::read(keys::selectedPlayer); }
void OV_SaveData::setFinalPlayer(int32_t value) { keys::write(keys::selectedPlayer, value); }

int32_t OV_SaveData::ModeID() const { return keys::read(keys::playMode); }
void OV_SaveData::setModeID(int32_t value) { keys::write(keys::playMode, value); }

int32_t OV_SaveData::checkAd() const { return keys::read(keys::removeads); }
void OV_SaveData::setCheckAd(int32_t value) { keys::write(keys::removeads, value); }

void OV_SaveData::reflect(engine::TypeBuilder<OV_SaveData>& b) {
    b.property("Coins", &OV_SaveData::Coins, &OV_SaveData::setCoins)
        .property("Gems", &OV_SaveData::Gems, &OV_SaveData::setGems)
        .property("Level", &OV_SaveData::Level, &OV_SaveData::setLevel)
        .property("finalPlayer", &OV_SaveData::finalPlayer, &OV_SaveData::setFinalPlayer)
        .property("ModeID", &OV_SaveData::ModeID, &OV_SaveData::setModeID)
        .property("checkAd", &OV_SaveData::checkAd, &OV_SaveData::setCheckAd)
        .field("CurrentLevel", &OV_SaveData::CurrentLevel);
}

}  // namespace game

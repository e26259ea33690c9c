#pragma once

#include <cstdint>

#include "engine/core/Event.h"
#include "engine/core/Registry.h"

namespace game {

// The one facade over the settings store for the wallet, the unlocked levels, the chosen
// player and mode and one remove-ads flag. Every read goes to the store and every write
// goes to it at once; writing cash or gems announces it so every balance label follows.
// Every change of a balance goes through addCoins / addGems, which stop at the ends of
// the 32-bit range instead of wrapping round: a rich player who is paid again keeps the
// top of the range, not a debt. Whoever spends still checks the balance first.
//
// One instance per process, made on first use; it and its subscriber lists live until
// the app quits, across scene loads.
class OV_SaveData {
public:
    static OV_SaveData& Instance();

    // Raised after every write of Coins / Gems, even of an unchanged value.
    static engine::Event<>& allCashUpdate();
    static engine::Event<>& allGemsUpdate();

    int32_t Coins() const;
    void setCoins(int32_t value);
    // Adds `amount` (negative to spend), saturating at the 32-bit limits.
    void addCoins(int64_t amount);
    int32_t Gems() const;
    void setGems(int32_t value);
    void addGems(int64_t amount);
    int32_t Level() const;
    void setLevel(int32_t value);
    int32_t finalPlayer() const;
    void setFinalPlayer(int32_t value);
    int32_t ModeID() const;
    void setModeID(int32_t value);
    int32_t checkAd() const;
    void setCheckAd(int32_t value);

    // 0-based index of the level being played. Memory only, never stored.
    int32_t CurrentLevel = 1;

    static void reflect(engine::TypeBuilder<OV_SaveData>& b);

    // balance + amount, held within the 32-bit range.
    static int32_t saturatedSum(int32_t balance, int64_t amount);

private:
    engine::Event<> cashUpdate_;
    engine::Event<> gemsUpdate_;
};

}  // namespace game

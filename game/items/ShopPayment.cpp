/*
 * Adds in 64 bits and clamps before narrowing, so 2147483647 coins plus 5 stay at 2147483647, and
 * a negative amount stops at the lower limit.
 */
#include "game/items/ShopPayment.h"

#include <algorithm>
#include <limits>

#include "game/flow/OV_SaveData.h"

namespace game {

void ShopPayment::pay(int32_t amount) {
    OV_SaveData& save = OV_SaveData::Instance();
    const int64_t sum = int64_t{save.Coins()} + int64_t{amount};
    save.setCoins(static_cast<int32_t>(std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(),
                                                           std::numeric_limits<int32_t>::max())));
}

}  // namespace game

#include "game/ledger/MissionRecord.h"

#include <algorithm>
#include <limits>

namespace game {

int32_t MissionRecord::profitOf(int32_t income, int32_t bid, int32_t fee) {
    // Held within the cash range like every balance, rather than wrapping round.
    const int64_t p = int64_t{income} - int64_t{bid} - int64_t{fee};
    return static_cast<int32_t>(std::clamp<int64_t>(p, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

}  // namespace game

/*
 * Registers the BiddingManager component on the first call; a static flag turns later calls into
 * no-ops.
 */
#include "game/bidding/SecondAuctionTypes.h"

#include "engine/core/Registry.h"
#include "game/bidding/BiddingManager.h"

namespace game {

void registerSecondAuctionTypes() {
    static bool done = false;
    if (done) return;
    done = true;
    engine::Registry::instance().addComponent<BiddingManager>("BiddingManager");
}

}  // namespace game

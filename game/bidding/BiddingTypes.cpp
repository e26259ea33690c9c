/*
 * Adds three auction components to the engine registry under their type names; a static flag turns
 * repeat calls into no-ops, so callers need not coordinate.
 */
#include "game/bidding/BiddingTypes.h"

#include "engine/core/Registry.h"
#include "game/bidding/BiddingsManager.h"
#include "game/bidding/CameraFollowLerp.h"
#include "game/bidding/Emoji.h"

namespace game {

void registerBiddingTypes() {
    static bool done = false;
    if (done) return;
    done = true;
    auto& r = engine::Registry::instance();
    r.addComponent<BiddingsManager>("BiddingsManager");
    r.addComponent<CameraFollowLerp>("CameraFollowLerp");
    r.addComponent<Emoji>("Emoji");
}

}  // namespace game

/*
 * Makes the mission and bidding components known to the registry; the static flag turns repeated
 * calls into no-ops.
 */
#include "game/flow/OV_MissionTypes.h"

#include "engine/core/Registry.h"
#include "game/bidding/BiddingTypes.h"
#include "game/flow/OV_Mission.h"

namespace game {

void registerMissionTypes() {
    static bool done = false;
    if (done) return;
    done = true;
    engine::Registry::instance().addComponent<OV_Mission>("OV_Mission");
    registerBiddingTypes();
}

}  // namespace game

/*
 * Adds four component types to the engine registry, each under the string name that lookups use. A
 * static flag is set on the first call, so later calls return before registering anything.
 */
#include "game/services/RewardTypes.h"

#include "engine/core/Registry.h"
#include "game/services/OV_IAPStoreManager.h"
#include "game/services/OV_RewardTimer.h"
#include "game/services/RewardTimer.h"
#include "game/services/inputAndVoice.h"

namespace game {

void registerRewardTypes() {
    static bool done = false;
    if (done) return;
    done = true;
    auto& r = engine::Registry::instance();
    r.addComponent<OV_RewardTimer>("OV_RewardTimer");
    r.addComponent<RewardTimer>("RewardTimer");
    r.addComponent<OV_IAPStoreManager>("OV_IAPStoreManager");
    r.addComponent<inputAndVoice>("inputAndVoice");
}

}  // namespace game

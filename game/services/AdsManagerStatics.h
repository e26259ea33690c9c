#pragma once

#include "engine/core/Ref.h"
#include "game/services/AdsManager.h"

namespace game {

// What the ad manager keeps static, as one runtime service so that it belongs to one run
// of the app: the surviving instance, the reward callback of the MAX rewarded ad being
// shown, and whether the MAX plugin's native class has been reached.
struct AdsManager::Statics {
    engine::Ref<AdsManager> Instance;
    Callback NotifyReward;
    bool maxPluginReady = false;
};

}  // namespace game

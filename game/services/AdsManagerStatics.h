#pragma once

#include "engine/core/Ref.h"
#include "game/services/AdsManager.h"

namespace game {

// What the ad manager keeps static, as one runtime service so that it belongs to one run
// of the app: the surviving instance and the reward callback of the MAX rewarded ad being
// shown.
struct AdsManager::Statics {
    engine::Ref<AdsManager> Instance;
    Callback NotifyReward;
};

}  // namespace game

#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"

namespace game {

class AdsManager;

// The store panel's two free offers, each paid for by a rewarded ad: 200 gems or 500
// cash. The grant runs in the ad's reward callback, once per request.
class OV_IAPStoreManager : public engine::Component {
public:
    void start() override;

    void WatchVideoaddGems();
    void AfterWatchVideoaddGems();
    void WatchVideoaddCoins();
    void AfterWatchVideoaddCoins();

    static void reflect(engine::TypeBuilder<OV_IAPStoreManager>& b);

private:
    void request(void (OV_IAPStoreManager::*grant)());

    engine::Ref<AdsManager> Handler;
};

}  // namespace game

/*
 * Trades rewarded ads for currency in the store panel. Each WatchVideo method passes its matching
 * AfterWatch method to request(), which shows the ad and runs that grant from the reward callback.
 * The grants change the save data first, then log the event.
 */
#include "game/services/OV_IAPStoreManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/flow/OV_SaveData.h"
#include "game/services/AdsManager.h"
#include "game/services/Analytics.h"
#include "game/services/SceneCall.h"

namespace game {

// The ad manager is looked up only here, so if none exists at this moment later requests are
// skipped.
void OV_IAPStoreManager::start() { Handler.reset(AdsManager::Instance()); }

void OV_IAPStoreManager::request(void (OV_IAPStoreManager::*grant)()) {
    if (!Handler) {
        engine::log::info("store offer skipped: there is no ad manager");
        return;
    }
    // The panel may be gone by the time the ad pays out; then nothing is granted twice
    // or into a dead panel.
    const engine::Ref<OV_IAPStoreManager> self(this);
    Handler->ShowRewardedWithLoading(
        [self, grant] {
            // self is tested when the reward arrives, not when the ad is requested, as the panel
            // can be destroyed in between.
            if (self) (self.get()->*grant)();
        },
        true);
}

void OV_IAPStoreManager::WatchVideoaddGems() { request(&OV_IAPStoreManager::AfterWatchVideoaddGems); }

void OV_IAPStoreManager::AfterWatchVideoaddGems() {
    OV_SaveData& data = OV_SaveData::Instance();
    data.addGems(200);
    Analytics::LogEvent("IAPStore_AfterWatchVideoaddGems");
}

void OV_IAPStoreManager::WatchVideoaddCoins() { request(&OV_IAPStoreManager::AfterWatchVideoaddCoins); }

void OV_IAPStoreManager::AfterWatchVideoaddCoins() {
    OV_SaveData& data = OV_SaveData::Instance();
    // The coins are added before the menu is touched, so a scene without OV_MainMenu still pays
    // the 500 and merely shows no reward panel.
    data.addCoins(500);
    if (engine::GameObject* panel = SceneCall::objectField("OV_MainMenu", "FreeCashRewardPanel")) panel->setActive(true);
    SceneCall::op("OV_MainMenu", "ShowMB");
    Analytics::LogEvent("IAPStore_AfterWatchVideoaddCoins");
}

void OV_IAPStoreManager::reflect(engine::TypeBuilder<OV_IAPStoreManager>& b) {
    b.op("WatchVideoaddGems", &OV_IAPStoreManager::WatchVideoaddGems)
        .op("AfterWatchVideoaddGems", &OV_IAPStoreManager::AfterWatchVideoaddGems)
        .op("WatchVideoaddCoins", &OV_IAPStoreManager::WatchVideoaddCoins)
        .op("AfterWatchVideoaddCoins", &OV_IAPStoreManager::AfterWatchVideoaddCoins);
}

}  // namespace game

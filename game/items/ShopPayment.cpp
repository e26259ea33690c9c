#include "game/items/ShopPayment.h"

#include <algorithm>
#include <limits>

#include "engine/core/Log.h"
#include "engine/store/Prefs.h"
#include "game/flow/OV_SaveData.h"
#include "game/flow/StoreKeys.h"

namespace game {

namespace {
int32_t clamped(int64_t sum) {
    return static_cast<int32_t>(
        std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}
}  // namespace

void ShopPayment::pay(int32_t amount) {
    OV_SaveData& save = OV_SaveData::Instance();
    save.setCoins(clamped(int64_t{save.Coins()} + int64_t{amount}));
}

void ShopPayment::endTimedSale(std::string_view itemName, int32_t amount) {
    const int32_t owed = keys::read(keys::pendingSalePayment);
    engine::Prefs::apply(engine::StoreBatch()
                             .deleteKey(keys::sellStartTime.at(itemName))
                             .deleteKey(keys::sellDuration.at(itemName))
                             .setInt(keys::pendingSalePayment.key, clamped(int64_t{owed} + int64_t{amount})));
}

void ShopPayment::payOwed(int32_t amount) {
    OV_SaveData& save = OV_SaveData::Instance();
    const int32_t owed = keys::read(keys::pendingSalePayment);
    const int32_t left = std::max<int32_t>(0, clamped(int64_t{owed} - int64_t{amount}));
    engine::StoreBatch batch;
    batch.setInt(keys::coins.key, clamped(int64_t{save.Coins()} + int64_t{amount}));
    if (left > 0) {
        batch.setInt(keys::pendingSalePayment.key, left);
    } else {
        batch.deleteKey(keys::pendingSalePayment.key);
    }
    engine::Prefs::apply(batch);
    OV_SaveData::allCashUpdate().raise();
}

void ShopPayment::payAllOwed() {
    const int32_t owed = keys::read(keys::pendingSalePayment);
    if (owed <= 0) {
        if (engine::Prefs::hasKey(keys::pendingSalePayment.key)) engine::Prefs::deleteKey(keys::pendingSalePayment.key);
        return;
    }
    engine::log::info("paying {} of timed sales that ended before the app last closed", owed);
    payOwed(owed);
}

}  // namespace game

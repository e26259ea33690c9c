/*
 * Moves sale money between the stored owed amount, the stored coin balance and the ledger. A timed
 * sale goes through endTimedSale first and payOwed later; each puts its changes into one batch, so
 * the owed sum never drifts from what it stands for. pay leaves the owed amount alone, and
 * payAllOwed hands any remainder to payOwed without an item.
 */
#include "game/items/ShopPayment.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/store/Prefs.h"
#include "game/flow/OV_SaveData.h"
#include "game/flow/StoreKeys.h"
#include "game/ledger/MissionLedger.h"

namespace game {

void ShopPayment::pay(int32_t amount, const std::string& item, SaleChannel channel) {
    OV_SaveData::Instance().addCoins(amount);
    MissionLedger::Instance().noteSale(item, channel, amount);
}

void ShopPayment::endTimedSale(std::string_view itemName, int32_t amount) {
    const int32_t owed = keys::read(keys::pendingSalePayment);
    // Several sales may be owed at once, so the amount is added: 200 already owed and 150 now
    // ending store 350.
    engine::Prefs::apply(engine::StoreBatch()
                             .deleteKey(keys::sellStartTime.at(itemName))
                             .deleteKey(keys::sellDuration.at(itemName))
                             .setInt(keys::pendingSalePayment.key, OV_SaveData::saturatedSum(owed, amount)));
}

void ShopPayment::payOwed(int32_t amount, const std::string& item) {
    OV_SaveData& save = OV_SaveData::Instance();
    const int32_t owed = keys::read(keys::pendingSalePayment);
    // Paying more than is owed leaves 0, not a negative debt: 100 owed and 150 paid deletes the
    // key. Widening before the minus keeps the lowest int32_t from overflowing.
    const int32_t left = std::max<int32_t>(0, OV_SaveData::saturatedSum(owed, -int64_t{amount}));
    engine::StoreBatch batch;
    batch.setInt(keys::coins.key, OV_SaveData::saturatedSum(save.Coins(), amount));
    if (left > 0) {
        batch.setInt(keys::pendingSalePayment.key, left);
    } else {
        batch.deleteKey(keys::pendingSalePayment.key);
    }
    engine::Prefs::apply(batch);
    // The batch writes the coins key directly, so the cash update is raised here, after the new
    // balance is stored.
    OV_SaveData::allCashUpdate().raise();
    if (!item.empty()) MissionLedger::Instance().noteSale(item, SaleChannel::Online, amount);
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

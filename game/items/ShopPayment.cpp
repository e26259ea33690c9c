#include "game/items/ShopPayment.h"

#include "game/flow/OV_SaveData.h"
#include "game/ledger/MissionLedger.h"

namespace game {

void ShopPayment::pay(int32_t amount, const std::string& item, SaleChannel channel) {
    OV_SaveData::Instance().addCoins(amount);
    MissionLedger::Instance().noteSale(item, channel, amount);
}

}  // namespace game

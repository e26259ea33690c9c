#include "game/items/ShopPayment.h"

#include "game/flow/OV_SaveData.h"

namespace game {

void ShopPayment::pay(int32_t amount) {
    OV_SaveData::Instance().addCoins(amount);
}

}  // namespace game

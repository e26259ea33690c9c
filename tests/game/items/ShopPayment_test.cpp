#include <gtest/gtest.h>

#include <limits>

#include "game/GameTypes.h"
#include "game/flow/OV_SaveData.h"
#include "game/items/ShopPayment.h"
#include "support/TestRuntime.h"

namespace {

TEST(ShopPaymentTest, AddsTakingsAndNeverWrapsRound) {
    game::registerGameTypes();
    testsupport::TestRuntime run;
    game::OV_SaveData& save = game::OV_SaveData::Instance();
    save.setCoins(40);
    game::ShopPayment::pay(250, "Lamp", game::SaleChannel::Counter);
    EXPECT_EQ(save.Coins(), 290);
    save.setCoins(std::numeric_limits<int32_t>::max() - 10);
    game::ShopPayment::pay(300, "Vase", game::SaleChannel::Online);
    EXPECT_EQ(save.Coins(), std::numeric_limits<int32_t>::max());
}

}  // namespace

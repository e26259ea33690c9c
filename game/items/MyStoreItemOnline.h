#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/bidding/ItemRarity.h"

namespace game {

// The counter entry's twin for an online panel that sells at once too. It takes the
// item id from the MyStoreItem on its own object, and it keeps no stored sale.
class MyStoreItemOnline : public engine::Component {
public:
    int32_t ItemID = 0;
    std::string ItemName;
    engine::Ref<engine::Text> MarketPrice;
    int32_t MarketPriceint = 0;
    engine::Ref<engine::Text> SellingPrice;
    int32_t SellingPriceint = 0;
    ItemRarity ItemType = ItemRarity::Common;
    engine::Ref<engine::Button> increaseButton;
    engine::Ref<engine::Button> decreaseButton;
    engine::Ref<engine::Button> sellButton;
    engine::Ref<engine::Image> fillImage;
    engine::Ref<engine::Button> instantSellAdButton;

    void SellTheItem();
    void AfterParticelPlay();
    void SetupPrices(int marketVal);
    void Sell();

    static void reflect(engine::TypeBuilder<MyStoreItemOnline>& b);

private:
    int32_t marketPrice = 0;
    int32_t sellingPrice = 0;
};

}  // namespace game

#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"
#include "engine/ui/Text.h"
#include "game/bidding/ItemRarity.h"

namespace game {

// An item's entry on the pawn shop's counter panel: it sells at once for the fixed
// selling price the pricing step gave it. Shown by pricing, hidden 3 s after its sale.
class MyStoreItem : public engine::Component {
public:
    int32_t ItemID = 0;
    std::string ItemName;
    engine::Ref<engine::Text> MarketPrice;
    int32_t MarketPriceint = 0;
    engine::Ref<engine::Text> SellingPrice;
    int32_t SellingPriceint = 0;
    engine::Ref<engine::Text> Profit;
    ItemRarity ItemType = ItemRarity::Common;

    void SellTheItem();
    // Payment, 3 s after the sale so the coin burst plays first.
    void AfterParticelPlay();
    // Prices from a market value with a quarter on top; no caller in the missions.
    void SetupPrices(int marketVal);
    void Sell();
    // Removes the sold item's object from the truck.
    static void DestroyItemByID(int32_t id);

    int32_t marketPriceValue() const { return marketPrice; }
    int32_t sellingPriceValue() const { return sellingPrice; }

    static void reflect(engine::TypeBuilder<MyStoreItem>& b);

private:
    int32_t marketPrice = 0;
    int32_t sellingPrice = 0;
};

}  // namespace game

/*
 * Runs the same delayed counter sale as MyStoreItem, but for an entry that may share its object
 * with one. Name and id come from that MyStoreItem when it is present and from this component's
 * own fields otherwise, while the price is this component's own. Unlike MyStoreItem, it does not
 * touch the timed-sale list or its stored keys.
 */
#include "game/items/MyStoreItemOnline.h"

#include "engine/core/GameObject.h"
#include "game/bidding/PriceShare.h"
#include "game/flow/OV_GameController.h"
#include "game/items/MyStoreItem.h"
#include "game/items/Store_Item.h"
#include "game/items/ShopPayment.h"
#include "game/items/StoreItemManager.h"
#include "game/services/Analytics.h"

namespace game {

void MyStoreItemOnline::SellTheItem() {
    StoreItemManager::beginCounterSale();
    Analytics::LogEvent("MSI_Sell_The_Item_Btn");
    invoke("AfterParticelPlay", 3.0f);
}

// Second half of the sale, run 3 s after SellTheItem: payment first, then both shop entries are
// hidden and the loaded object is removed. Without a shop manager the payment, removal and mission
// step still happen.
void MyStoreItemOnline::AfterParticelPlay() {
    const MyStoreItem* twin = getComponent<MyStoreItem>();
    ShopPayment::pay(SellingPriceint, twin ? twin->ItemName : ItemName, SaleChannel::Counter);
    // Hiding the entries and removing the object both go by this id, so the twin's id wins over
    // the local one.
    const int32_t id = twin ? twin->ItemID : ItemID;
    StoreItemManager* shop = StoreItemManager::instance();
    if (shop) {
        if (Store_Item* online = shop->onlineEntry(id)) online->gameObject()->setActive(false);
        if (MyStoreItem* entry = shop->shopEntry(id)) entry->gameObject()->setActive(false);
    }
    MyStoreItem::DestroyItemByID(id);
    if (shop) shop->setSellButtonsUsable(true);
    if (OV_GameController* gc = OV_GameController::instance()) gc->CompleteMission();
    if (shop) {
        StoreItemManager::hideBurst(shop->Particle);
        StoreItemManager::hideBurst(shop->Particle2);
    }
}

// Adds a quarter to the market value, so 80 sells for 100. It fills only the private prices that
// Sell uses; SellingPriceint, which the delayed sale pays, is unchanged.
void MyStoreItemOnline::SetupPrices(int marketVal) {
    marketPrice = marketVal;
    sellingPrice = PriceShare::roundHalfEven(static_cast<float>(marketVal) * 1.25f);
    if (MarketPrice) MarketPrice->setText("$" + std::to_string(marketPrice));
    if (SellingPrice) SellingPrice->setText("$" + std::to_string(sellingPrice));
}

// Immediate sale at the price from SetupPrices, 0 if that never ran. Only this object is hidden;
// the loaded item and the mission are left alone.
void MyStoreItemOnline::Sell() {
    const MyStoreItem* twin = getComponent<MyStoreItem>();
    ShopPayment::pay(sellingPrice, twin ? twin->ItemName : ItemName, SaleChannel::Counter);
    gameObject()->setActive(false);
}

void MyStoreItemOnline::reflect(engine::TypeBuilder<MyStoreItemOnline>& b) {
    b.field("ItemID", &MyStoreItemOnline::ItemID)
        .field("ItemName", &MyStoreItemOnline::ItemName)
        .field("MarketPrice", &MyStoreItemOnline::MarketPrice)
        .field("MarketPriceint", &MyStoreItemOnline::MarketPriceint)
        .field("SellingPrice", &MyStoreItemOnline::SellingPrice)
        .field("SellingPriceint", &MyStoreItemOnline::SellingPriceint)
        .field("ItemType", &MyStoreItemOnline::ItemType)
        .field("increaseButton", &MyStoreItemOnline::increaseButton)
        .field("decreaseButton", &MyStoreItemOnline::decreaseButton)
        .field("sellButton", &MyStoreItemOnline::sellButton)
        .field("fillImage", &MyStoreItemOnline::fillImage)
        .field("instantSellAdButton", &MyStoreItemOnline::instantSellAdButton)
        .op("SellTheItem", &MyStoreItemOnline::SellTheItem)
        .op("AfterParticelPlay", &MyStoreItemOnline::AfterParticelPlay)
        .op("SetupPrices", &MyStoreItemOnline::SetupPrices)
        .op("Sell", &MyStoreItemOnline::Sell);
}

}  // namespace game

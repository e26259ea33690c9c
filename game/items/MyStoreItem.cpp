/*
 * Sells an item at the shop counter in two steps. SellTheItem starts the sale, and 3 s later
 * AfterParticelPlay pays SellingPriceint and clears the item away: its two shop entries, its
 * loaded object, its place on the timed-sale list and that sale's stored keys. SetupPrices and
 * Sell form a separate route with their own prices, marketPrice and sellingPrice, and no delay.
 */
#include "game/items/MyStoreItem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/store/Prefs.h"
#include "engine/ui/OptionalParts.h"
#include "game/bidding/ItemPricingManager.h"
#include "game/bidding/PriceShare.h"
#include "game/flow/OV_GameController.h"
#include "game/flow/StoreKeys.h"
#include "game/items/ItemSellManager.h"
#include "game/items/Store_Item.h"
#include "game/items/ShopPayment.h"
#include "game/items/StoreItemManager.h"
#include "game/services/Analytics.h"

namespace game {

namespace {
std::string money(int32_t v) { return "$" + std::to_string(v); }
}  // namespace

void MyStoreItem::SellTheItem() {
    StoreItemManager::beginCounterSale();
    Analytics::LogEvent("GP_Sold_The_Item_Btn");
    invoke("AfterParticelPlay", 3.0f);
}

void MyStoreItem::AfterParticelPlay() {
    ShopPayment::pay(SellingPriceint, ItemName, SaleChannel::Counter);
    const int32_t id = ItemID;
    StoreItemManager* shop = StoreItemManager::instance();
    if (shop) {
        if (Store_Item* online = shop->onlineEntry(id)) online->gameObject()->setActive(false);
        // The entry found may be this very object. It is only deactivated, not destroyed, so
        // ItemName can still be read below.
        if (MyStoreItem* entry = shop->shopEntry(id)) entry->gameObject()->setActive(false);
    }
    DestroyItemByID(id);
    if (OV_GameController* gc = OV_GameController::instance()) gc->CompleteMission();
    if (shop) {
        shop->setSellButtonsUsable(true);
        StoreItemManager::hideBurst(shop->Particle);
        StoreItemManager::hideBurst(shop->Particle2);
    }
    // A timed sale of the same item may have been started online; the item is gone now,
    // so its place on the on-sale list goes too, or the list would keep it for good.
    if (ItemSellManager* list = ItemSellManager::Instance()) list->RemoveSoldItem(ItemName);
    // Deleted here directly too, so the stored start and duration go even when no sale list
    // manager exists.
    engine::Prefs::deleteKey(keys::sellStartTime.at(ItemName));
    engine::Prefs::deleteKey(keys::sellDuration.at(ItemName));
}

void MyStoreItem::SetupPrices(int marketVal) {
    marketPrice = marketVal;
    // A market value of 100 gives 125 and a profit label of $25. A value of 50 gives 62.5, so the
    // rounding helper decides the whole dollar.
    sellingPrice = PriceShare::roundHalfEven(static_cast<float>(marketVal) * 1.25f);
    engine::setLabel(MarketPrice, money(marketPrice));
    engine::setLabel(SellingPrice, money(sellingPrice));
    engine::setLabel(Profit, "PROFIT: $" + std::to_string(sellingPrice - marketPrice));
}

// Pays and hides the entry at once, without touching the loaded object or the sale list.
// sellingPrice is 0 until SetupPrices has run.
void MyStoreItem::Sell() {
    ShopPayment::pay(sellingPrice, ItemName, SaleChannel::Counter);
    gameObject()->setActive(false);
}

void MyStoreItem::DestroyItemByID(int32_t id) {
    ItemPricingManager* pricing = ItemPricingManager::instance();
    // A missing pricing manager and an id it cannot remove both end in this warning; the caller's
    // sale carries on.
    if (!pricing || !pricing->destroyLoadedItem(id)) engine::log::warn("Item with ID {0} not found.", id);
}

void MyStoreItem::reflect(engine::TypeBuilder<MyStoreItem>& b) {
    b.field("ItemID", &MyStoreItem::ItemID)
        .field("ItemName", &MyStoreItem::ItemName)
        .field("MarketPrice", &MyStoreItem::MarketPrice)
        .field("MarketPriceint", &MyStoreItem::MarketPriceint)
        .field("SellingPrice", &MyStoreItem::SellingPrice)
        .field("SellingPriceint", &MyStoreItem::SellingPriceint)
        .field("Profit", &MyStoreItem::Profit)
        .field("ItemType", &MyStoreItem::ItemType)
        .readOnly("marketPrice", &MyStoreItem::marketPriceValue)
        .readOnly("sellingPrice", &MyStoreItem::sellingPriceValue)
        .op("SellTheItem", &MyStoreItem::SellTheItem)
        .op("AfterParticelPlay", &MyStoreItem::AfterParticelPlay)
        .op("SetupPrices", &MyStoreItem::SetupPrices)
        .op("Sell", &MyStoreItem::Sell);
}

}  // namespace game

/*
 * Makes the item, shop and bidding components known to the shared registry under their class
 * names. The work is done on the first call only; a static flag ends later calls before they reach
 * the registry.
 */
#include "game/items/ItemTypes.h"

#include "engine/core/Registry.h"
#include "game/bidding/EnterForBidding.h"
#include "game/bidding/ItemPricingManager.h"
#include "game/bidding/OnEnableBtn.h"
#include "game/items/DetectObjects.h"
#include "game/items/ItemSellManager.h"
#include "game/items/Item_Collector.h"
#include "game/items/MyStoreItem.h"
#include "game/items/MyStoreItemOnline.h"
#include "game/items/PawanShopDoor.h"
#include "game/items/PickableItem.h"
#include "game/items/StoreEnterZone.h"
#include "game/items/StoreItemManager.h"
#include "game/items/Store_Item.h"

namespace game {

void registerItemTypes() {
    static bool done = false;
    if (done) return;
    // Set before the registrations, so even a call made while they are running would return early.
    done = true;
    auto& r = engine::Registry::instance();
    // The template argument picks the class and the string the name it is known by. The two are
    // independent, so renaming a class here does not rename its entry, and data that uses the
    // string keeps working.
    r.addComponent<PickableItem>("PickableItem");
    r.addComponent<Item_Collector>("Item_Collector");
    r.addComponent<DetectObjects>("DetectObjects");
    r.addComponent<MyStoreItem>("MyStoreItem");
    r.addComponent<MyStoreItemOnline>("MyStoreItemOnline");
    r.addComponent<Store_Item>("Store_Item");
    r.addComponent<StoreItemManager>("StoreItemManager");
    r.addComponent<ItemSellManager>("ItemSellManager");
    r.addComponent<StoreEnterZone>("StoreEnterZone");
    r.addComponent<PawanShopDoor>("PawanShopDoor");
    r.addComponent<EnterForBidding>("EnterForBidding");
    r.addComponent<ItemPricingManager>("ItemPricingManager");
    r.addComponent<OnEnableBtn>("OnEnableBtn");
}

}  // namespace game

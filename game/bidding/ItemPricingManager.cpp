/*
 * Counts loaded items and, at the fifth, turns the player's final bid into prices. MatchItemsByID
 * collects shop entries in matchedItems; the entry that completes the set triggers allLoaded,
 * which frees the truck, has the prices assigned and points the player to the pawn shop.
 * matchedItems is the state they share: pricing needs it full, and a delayed ClearList empties it
 * for the next round. The price of an item is written both to its shop entry and to its
 * online-sale entry.
 */
#include "game/bidding/ItemPricingManager.h"

#include <algorithm>
#include <limits>
#include <random>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/ui/OptionalParts.h"
#include "game/bidding/PriceShare.h"
#include "game/flow/OV_GameController.h"
#include "game/items/MyStoreItem.h"
#include "game/ledger/MissionLedger.h"
#include "game/items/PickableItem.h"
#include "game/items/StoreItemManager.h"
#include "game/items/Store_Item.h"
#include "game/services/InstanceSlot.h"
#include "game/services/Narration.h"

namespace game {

namespace {
// The count at which loading is complete; below it the player is asked for another object.
constexpr size_t kItemsPerMission = 5;

// Skips empty slots and returns the first entry with the id, or null when there is none. With
// duplicate ids, only the first entry is shown and priced.
Store_Item* firstOnlineEntry(const StoreItemManager& shop, int32_t id) {
    for (const auto& e : shop.ItemsScriptOnline) {
        if (e && e->ItemId == id) return e.get();
    }
    return nullptr;
}

const char* rarityName(ItemRarity r) { return r == ItemRarity::Rare ? "Rare" : "Common"; }
}  // namespace

ItemPricingManager* ItemPricingManager::instance() { return InstanceSlot<ItemPricingManager>::get(); }

void ItemPricingManager::awake() { InstanceSlot<ItemPricingManager>::current().instance.reset(this); }

// Registers again after awake(), so the manager whose awake() or start() ran last is the published
// one.
void ItemPricingManager::start() { InstanceSlot<ItemPricingManager>::current().instance.reset(this); }

void ItemPricingManager::onDestroy() {
    auto& slot = InstanceSlot<ItemPricingManager>::current();
    // Clears the slot only while it still points here; otherwise destroying an old manager would
    // unpublish a newer one that has already registered.
    if (slot.instance.get() == this) slot.instance.reset();
}

void ItemPricingManager::MatchItemsByID(int CurrentItem) {
    if (const StoreItemManager* shop = StoreItemManager::instance()) {
        // A copy of the list, so the loop stays valid even if activating an entry changes the
        // shop's own list.
        const auto entries = shop->AllItemsScript;
        for (const auto& m : entries) {
            if (!m || m->ItemID != CurrentItem) continue;
            m->gameObject()->setActive(true);
            // Each shop entry with this id is added, so two entries sharing an id raise the count
            // by two.
            matchedItems.emplace_back(m.get());
            if (Store_Item* online = firstOnlineEntry(*shop, CurrentItem)) online->gameObject()->setActive(true);
            // Tests for exactly five, so allLoaded runs once as the set fills up. The break keeps
            // further entries with the same id out of it.
            if (matchedItems.size() == kItemsPerMission) {
                allLoaded();
                break;
            }
        }
    }
    engine::log::info("Matched {} items.", matchedItems.size());
    // After the fifth item the list still holds five, because allLoaded only schedules the
    // clearing. Clearing it there at once would bring the count to 0 and ask for another object
    // here.
    if (matchedItems.size() < kItemsPerMission) {
        OV_GameController* gc = OV_GameController::instance();
        if (gc) {
            engine::setShown(gc->ObjectiveParent, true);
            if (gc->ObjectiveText) gc->ObjectiveText->setText("GOOD JOB! PICK-UP ANOTHER OBJECT");
        }
        Narration::sayFemale(Narration::kGuide, "good job! pick up another object");
        invoke("objectiveParentFalse", 4.0f);
    }
}

void ItemPricingManager::allLoaded() {
    OV_GameController* gc = OV_GameController::instance();
    if (gc && gc->LastActivePlayerTruck) truckReadyToDrive(gc->LastActivePlayerTruck);
    // Must run before ClearList, which follows 15 seconds later, since the prices go to the
    // entries in matchedItems.
    AssignRandomPricesToMatchedItems();
    if (gc) {
        gc->CompleteLevelBool = true;
        engine::setShown(gc->StorEnterPartical, true);
        if (gc->Route) gc->Route->setDestination(gc->StorEnterPartical);
        engine::setShown(gc->InstructionPanel, false);
        if (gc->InstructionText) gc->InstructionText->setText("REACH TO THE PAWN \n SHOP!");
    }
    Narration::sayFemale(Narration::kGuide, "enter in the truck and reach to the pawn shop!");
    if (gc) {
        engine::setShown(gc->InstructionPanel, true);
        gc->InstructionImagShow(2);
    }
    invoke("objectiveParentFalse", 4.0f);
    invoke("ClearList", 15.0f);
    if (gc) engine::setShown(gc->OnlineSellBtn, true);
    showPawnShopParking();
}

// Works in two passes: the first draws a weight for each item and sums them, the second prices
// each item against the finished sum. With weights 1, 1, 1, 1 and 2, every item is priced against
// 6, which is not known until the last weight is drawn.
void ItemPricingManager::AssignRandomPricesToMatchedItems() {
    if (matchedItems.empty()) {
        engine::log::warn("No matched items to assign prices to.");
        return;
    }
    const float total = finalBid();
    // Its own generator, seeded from the run's, so a run with a given seed prices alike.
    std::mt19937 gen(static_cast<uint32_t>(engine::random().range(0, std::numeric_limits<int32_t>::max())));
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    std::vector<MyStoreItem*> entries;
    std::vector<float> weights;
    float weightSum = 0.0f;
    for (const auto& m : matchedItems) {
        if (!m) continue;
        // Float rounding can make the distribution return exactly 1.0; the cap keeps r below 1.
        const float r = std::min(unit(gen), std::nextafter(1.0f, 0.0f));
        const float w = PriceShare::weight(m->ItemType, r);
        // Both lists grow together after the null check, so index i means the same item in each
        // even when matchedItems has empty entries, and those add nothing to the sum.
        entries.push_back(m.get());
        weights.push_back(w);
        weightSum += w;
    }
    const StoreItemManager* shop = StoreItemManager::instance();
    for (size_t i = 0; i < entries.size(); ++i) {
        MyStoreItem& e = *entries[i];
        const PriceShare p = PriceShare::of(total, weights[i], weightSum);
        // Overwritten on each pass, so after the loop it holds the last item's selling price.
        sellingPrice = p.selling;
        e.MarketPriceint = p.market;
        if (e.MarketPrice) e.MarketPrice->setText("$" + std::to_string(p.market));
        if (e.Profit) e.Profit->setText("$" + std::to_string(p.profit));
        if (e.SellingPrice) e.SellingPrice->setText("$" + std::to_string(p.selling));
        e.SellingPriceint = p.selling;
        // The online entry gets the same market and selling figures, so both places quote one
        // price. Without a shop or a matching entry, only the shop item is priced.
        if (Store_Item* online = shop ? firstOnlineEntry(*shop, e.ItemID) : nullptr) {
            online->ItemCost = p.market;
            online->ItemSellValue = p.selling;
            if (online->itemCostText) online->itemCostText->setText("$" + std::to_string(p.market));
            if (online->itemSellValueText) online->itemSellValueText->setText("$" + std::to_string(p.selling));
        }
        // The ledger records the market price, not the selling price.
        MissionLedger::Instance().noteItem(e.ItemName, p.market);
        engine::log::info("Item {0} ({1}) - Market: ${2}, Profit: ${3}, Selling: ${4}", e.ItemID,
                          rarityName(e.ItemType), p.market, p.profit, p.selling);
    }
}

void ItemPricingManager::objectiveParentFalse() {
    if (OV_GameController* gc = OV_GameController::instance()) engine::setShown(gc->ObjectiveParent, false);
}

// Empties only the matched entries; the loaded objects in itemList stay.
void ItemPricingManager::ClearList() { matchedItems.clear(); }

bool ItemPricingManager::destroyLoadedItem(int32_t id) {
    for (auto it = itemList.begin(); it != itemList.end(); ++it) {
        engine::GameObject* o = it->get();
        const PickableItem* p = o ? o->getComponent<PickableItem>() : nullptr;
        // Entries whose object is gone or has no PickableItem are passed over and left in the
        // list.
        if (!p || p->id != id) continue;
        // Taken out of the list before it is destroyed, so itemList does not keep a reference to a
        // destroyed object. The erase invalidates the iterator, which is why the function returns
        // without going on.
        itemList.erase(it);
        engine::destroy(o);
        engine::log::info("Destroyed item with ID: {0}", id);
        return true;
    }
    return false;
}

void ItemPricingManager::reflect(engine::TypeBuilder<ItemPricingManager>& b) {
    b.field("matchedItems", &ItemPricingManager::matchedItems)
        .field("sellingPrice", &ItemPricingManager::sellingPrice)
        .field("itemList", &ItemPricingManager::itemList)
        .readOnly("matchedCount", &ItemPricingManager::matchedCount)
        .op("MatchItemsByID", &ItemPricingManager::MatchItemsByID)
        .op("AssignRandomPricesToMatchedItems", &ItemPricingManager::AssignRandomPricesToMatchedItems)
        .op("objectiveParentFalse", &ItemPricingManager::objectiveParentFalse)
        .op("ClearList", &ItemPricingManager::ClearList);
}

}  // namespace game

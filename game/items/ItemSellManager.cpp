/*
 * Keeps a list of item names in memory and mirrors it in the settings store. awake() claims the
 * shared slot and loads the list; registering or removing a name changes the list and then
 * rewrites it through save().
 */
#include "game/items/ItemSellManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/store/Prefs.h"
#include "game/flow/StoreKeys.h"
#include "game/services/InstanceSlot.h"

namespace game {

ItemSellManager* ItemSellManager::Instance() { return InstanceSlot<ItemSellManager>::get(); }

void ItemSellManager::awake() {
    auto& slot = InstanceSlot<ItemSellManager>::current();
    if (slot.instance && slot.instance.get() != this) {
        engine::destroy(gameObject());
        return;
    }
    slot.instance.reset(this);
    // Set only by the copy that won the slot, so a duplicate's onDestroy() returns at once.
    published_ = true;
    engine::dontDestroyOnLoad(gameObject());
    load();
}

void ItemSellManager::onDestroy() {
    if (!published_) return;
    auto& slot = InstanceSlot<ItemSellManager>::current();
    if (slot.instance.get() == this) slot.instance.reset();
}

void ItemSellManager::load() {
    sellingItems.clear();
    const int32_t count = keys::read(keys::sellingItemCount);
    for (int32_t i = 0; i < count; ++i) {
        std::string name = engine::Prefs::getString(keys::sellingItem.at(i));
        // Missing or empty entries are skipped, so the list can be shorter than the stored count.
        if (!name.empty()) sellingItems.push_back(std::move(name));
    }
}

void ItemSellManager::save() const {
    // The count decides how far load() reads. When the list shrinks from 3 to 2, the old text
    // under index 2 may remain but is no longer read.
    keys::write(keys::sellingItemCount, sellingCount());
    for (size_t i = 0; i < sellingItems.size(); ++i) {
        engine::Prefs::setString(keys::sellingItem.at(static_cast<int>(i)), sellingItems[i]);
    }
    engine::Prefs::save();
}

void ItemSellManager::RegisterItemForSelling(const std::string& name) {
    // Names are unique in the list, since the start and duration keys are built from the name
    // alone.
    if (IsItemSelling(name)) return;
    sellingItems.push_back(name);
    save();
}

void ItemSellManager::RemoveSoldItem(const std::string& name) {
    const auto it = std::find(sellingItems.begin(), sellingItems.end(), name);
    // An unknown name changes nothing in the store.
    if (it == sellingItems.end()) return;
    sellingItems.erase(it);
    save();
    engine::Prefs::deleteKey(keys::sellStartTime.at(name));
    engine::Prefs::deleteKey(keys::sellDuration.at(name));
}

bool ItemSellManager::IsItemSelling(const std::string& name) const {
    return std::find(sellingItems.begin(), sellingItems.end(), name) != sellingItems.end();
}

void ItemSellManager::reflect(engine::TypeBuilder<ItemSellManager>& b) {
    b.readOnly("sellingCount", &ItemSellManager::sellingCount)
        .field("sellingItems", &ItemSellManager::sellingItems)
        .op("RegisterItemForSelling", &ItemSellManager::RegisterItemForSelling)
        .op("RemoveSoldItem", &ItemSellManager::RemoveSoldItem);
}

}  // namespace game

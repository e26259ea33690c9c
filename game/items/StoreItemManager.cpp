/*
 * Gives the selling code checked access to the scene's shop entries and switches sell buttons and
 * coin bursts on its behalf. The manager publishes itself in InstanceSlot in awake and withdraws
 * in onDestroy, so instance() can be null and callers here test it. Lookups answer a bad id with
 * null, and the button and burst helpers skip unset references, so a partly filled scene still
 * works.
 */
#include "game/items/StoreItemManager.h"

#include "engine/core/GameObject.h"
#include "engine/media/AudioSource.h"
#include "game/flow/OV_GameController.h"
#include "game/items/MyStoreItem.h"
#include "game/items/Store_Item.h"
#include "game/services/InstanceSlot.h"

namespace game {

namespace {
// The id may not fit the list it is used on: with 4 entries, ids 0 to 3 are looked up, while -1
// and 4 give null.
template <class T>
T* entryAt(const std::vector<engine::Ref<T>>& list, int32_t id) {
    if (id < 0 || static_cast<size_t>(id) >= list.size()) return nullptr;
    return list[static_cast<size_t>(id)].get();
}

// An entry's own flag says whether its item is still for sale; its panel being closed at
// the moment does not sell it.
template <class T>
bool anyActive(const std::vector<engine::Ref<T>>& list) {
    for (const auto& e : list) {
        if (e && e->gameObject() && e->gameObject()->activeSelf()) return true;
    }
    return false;
}

// Unset slots are skipped rather than removed, because a button's position in its list is its item
// id.
void setAllUsable(const std::vector<engine::Ref<engine::Button>>& buttons, bool usable) {
    for (const auto& b : buttons) {
        if (b) b->interactable = usable;
    }
}
}  // namespace

StoreItemManager* StoreItemManager::instance() { return InstanceSlot<StoreItemManager>::get(); }

void StoreItemManager::awake() { InstanceSlot<StoreItemManager>::current().instance.reset(this); }

void StoreItemManager::onDestroy() {
    auto& slot = InstanceSlot<StoreItemManager>::current();
    // The slot is cleared only by the manager it still holds. If another one has already published
    // itself, as can happen when scenes overlap, the old one must not wipe it out.
    if (slot.instance.get() == this) slot.instance.reset();
}

MyStoreItem* StoreItemManager::shopEntry(int32_t id) const { return entryAt(AllItemsScript, id); }

Store_Item* StoreItemManager::onlineEntry(int32_t id) const { return entryAt(ItemsScriptOnline, id); }

engine::GameObject* StoreItemManager::itemImage(int32_t id) const {
    if (id < 0 || static_cast<size_t>(id) >= AllItemsImages.size()) return nullptr;
    return AllItemsImages[static_cast<size_t>(id)].get();
}

bool StoreItemManager::anyEntryActive() const { return anyActive(AllItemsScript) || anyActive(ItemsScriptOnline); }

void StoreItemManager::setSellButtonsUsable(bool usable) const { setAllUsable(SellButtons, usable); }

void StoreItemManager::setOnlineSellButtonsUsable(bool usable) const { setAllUsable(SellButtonsOnline, usable); }

void StoreItemManager::beginCounterSale() {
    StoreItemManager* shop = instance();
    if (shop) {
        playBurst(shop->Particle);
        playBurst(shop->Particle2);
    }
    if (OV_GameController* gc = OV_GameController::instance(); gc && gc->CashCollectSound) gc->CashCollectSound->play();
    // Nothing in this method turns the counter buttons on again; they stay off until
    // setSellButtonsUsable(true) is called.
    if (shop) shop->setSellButtonsUsable(false);
}

void StoreItemManager::playBurst(engine::ParticleSystem* burst) {
    if (!burst) return;
    // hideBurst leaves the object inactive, so it has to be switched on before the burst is
    // played.
    burst->gameObject()->setActive(true);
    burst->play();
}

void StoreItemManager::hideBurst(engine::ParticleSystem* burst) {
    if (burst) burst->gameObject()->setActive(false);
}

void StoreItemManager::reflect(engine::TypeBuilder<StoreItemManager>& b) {
    b.field("AllItemsScript", &StoreItemManager::AllItemsScript)
        .field("AllItemsImages", &StoreItemManager::AllItemsImages)
        .field("Particle", &StoreItemManager::Particle)
        .field("Particle2", &StoreItemManager::Particle2)
        .field("SellButtons", &StoreItemManager::SellButtons)
        .field("ItemsScriptOnline", &StoreItemManager::ItemsScriptOnline)
        .field("SellButtonsOnline", &StoreItemManager::SellButtonsOnline)
        .readOnly("anyEntryActive", &StoreItemManager::anyEntryActive);
}

}  // namespace game

/*
 * Decides every frame what the player may do: one ray looks for something to collect or a shop to
 * sell to, and a second, cast only while an item is in hand, looks for a place to drop it. The
 * targets found are stored, and the button handlers act on those stored targets instead of casting
 * again. Collecting either turns the item into a sale entry or parents it to the hand; dropping
 * puts it into the first empty slot of the target and hands it to pricing. Hiding the popup, the
 * spoken hint and the outro follow later as delayed calls.
 */
#include "game/items/Item_Collector.h"

#include "engine/core/Shown.h"

#include <glm/geometric.hpp>

#include "engine/content/Instantiate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/media/Animator.h"
#include "engine/media/Outline.h"
#include "engine/media/UiAnimation.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "game/bidding/ItemPricingManager.h"
#include "game/items/ItemSellManager.h"
#include "game/items/MyStoreItem.h"
#include "game/items/PickableItem.h"
#include "game/items/StoreEnterZone.h"
#include "game/items/StoreItemManager.h"
#include "game/items/Store_Item.h"
#include "game/services/Analytics.h"
#include "game/services/InstanceSlot.h"
#include "game/services/Narration.h"

namespace game {

namespace {
}  // namespace

Item_Collector* Item_Collector::instance() { return InstanceSlot<Item_Collector>::get(); }

// Registers this collector as the current one, replacing an earlier one, and hides both buttons
// until detection finds a target. The listeners capture a Ref and test it on each press rather
// than using a raw this, because the buttons are separate objects that may outlast the collector.
void Item_Collector::start() {
    InstanceSlot<Item_Collector>::current().instance.reset(this);
    const engine::Ref<Item_Collector> self(this);
    if (collectButton) {
        engine::setShown(collectButton, false);
        collectButton->onClick.addListener([self] { if (self) self->CollectItem(); });
    }
    if (dropButton) {
        engine::setShown(dropButton, false);
        dropButton->onClick.addListener([self] { if (self) self->DropItem(); });
    }
}

void Item_Collector::onDestroy() {
    auto& slot = InstanceSlot<Item_Collector>::current();
    // Cleared only if the slot still names this collector. If a second one has started since, the
    // slot is already its own and must stay filled.
    if (slot.instance.get() == this) slot.instance.reset();
}

void Item_Collector::update() {
    DetectPickableItem();
    if (heldItemInstance) {
        DetectDropTarget();
    } else {
        // With empty hands no drop ray is cast, so the button has to be hidden here.
        // lastDropTarget keeps its old value meanwhile, which is harmless to DropItem because it
        // also requires a held item.
        engine::setShown(dropButton, false);
    }
}

engine::GameObject* Item_Collector::castAhead(int32_t mask) const {
    const engine::Transform& from = rayOrigin ? rayOrigin->transform() : transform();
    const glm::vec3 dir = from.forward();
    // Normalizing a zero vector would divide by zero and send NaN into the raycast, so a
    // degenerate direction counts as seeing nothing.
    if (glm::length(dir) < 0.00001f) return nullptr;
    const auto hit = engine::Physics::raycast(from.position(), glm::normalize(dir), detectionRange,
                                              static_cast<uint32_t>(mask));
    if (!hit || !hit->collider) return nullptr;
    return hit->collider->gameObject();
}

// Sorts what lies ahead by tag into an item, a shop or nothing, and sets the outline, the stored
// target and the buttons to match. The tag is read from the object that owns the collider, so it
// must sit there and not on a parent.
void Item_Collector::DetectPickableItem() {
    engine::GameObject* hit = castAhead(pickableLayer);
    // The item in hand can cross the look-ahead ray; it must not be offered for collecting again.
    // A ray that stops at it counts as no target.
    const bool notHeld = hit && hit != heldItemInstance.get();
    if (notHeld && hit->compareTag("Pickables")) {
        highlight(hit);
        currentDetectedItem.reset(hit);
        engine::setShown(collectButton, true);
        return;
    }
    if (notHeld && hit->compareTag("Store")) {
        highlight(hit);
        currentDetectedItem.reset(hit);
        const StoreEnterZone* zone = StoreEnterZone::Instance();
        // The shop's entry zone has a sell button of its own. While that one is active, the
        // collector's is kept hidden so that two are not offered together.
        const bool zoneOffersSale = zone && zone->SellBtn && zone->SellBtn->activeSelf();
        engine::setShown(sellBtn, !zoneOffersSale);
        // Collect left over from an item targeted just before would offer to pick up
        // the shop.
        engine::setShown(collectButton, false);
        return;
    }
    // CollectItem leaves lastHighlightedItem set, so an item just picked up loses its outline
    // here, or in highlight() if another target is already ahead.
    DisableOutline(lastHighlightedItem);
    lastHighlightedItem.reset();
    currentDetectedItem.reset();
    engine::setShown(collectButton, false);
    engine::setShown(sellBtn, false);
}

// Keeps at most one object outlined through this path: the old outline goes off before the new one
// comes on. The early return means that looking steadily at one object does not switch its outline
// each frame.
void Item_Collector::highlight(engine::GameObject* obj) {
    if (obj == lastHighlightedItem.get()) return;
    DisableOutline(lastHighlightedItem);
    EnableOutline(obj);
    lastHighlightedItem.reset(obj);
}

void Item_Collector::EnableOutline(engine::GameObject* obj) {
    if (!obj) return;
    if (auto* o = obj->getComponent<engine::Outline>()) o->setEnabled(true);
}

void Item_Collector::DisableOutline(engine::GameObject* obj) {
    if (!obj) return;
    if (auto* o = obj->getComponent<engine::Outline>()) o->setEnabled(false);
}

void Item_Collector::DetectDropTarget() {
    engine::GameObject* hit = castAhead(dropLayer);
    // The null test is needed because loadingPlaceOf() dereferences the hit. A truck's body is
    // exchanged for its cargo holder here, so DropItem looks for slots under the holder.
    if (hit) hit = loadingPlaceOf(hit);
    lastDropTarget.reset(hit);
    engine::setShown(dropButton, hit != nullptr);
}

// Takes the stored target in one of two ways: as a sale entry, leaving the hand empty, or as the
// held item. A full hand or a target without PickableItem ends the call before any item state
// changes.
void Item_Collector::CollectItem() {
    if (heldItemInstance) {
        engine::log::warn("Already holding an item.");
        return;
    }
    // Hidden before the target is checked; if the item is still ahead afterwards, the next
    // detection pass shows the button again.
    engine::setShown(collectButton, false);
    engine::GameObject* item = currentDetectedItem.get();
    if (item && handSlot) {
        const PickableItem* pick = item->getComponent<PickableItem>();
        if (!pick) {
            engine::log::warn("Detected item missing PickableItem component.");
            return;
        }
        switchToCarrying(true);
        if (PickSound) PickSound->play();
        if (auto* anim = gameObject()->getComponentInChildren<engine::Animator>()) anim->setBool("Grab", true);
        // Must be set before ShowCollectPopup, which looks up the picture by this id. It also
        // stays set while the item is carried, because DropItem passes it to pricing.
        CurrentItem = pick->id;
        // The sale route needs both a manager and a template name; lacking either, the item goes
        // into the hand.
        if (itemSellManager && !pick->storeTemplate.empty()) {
            engine::GameObject* copy = engine::instantiate(pick->storeTemplate, storeParent.get());
            if (Store_Item* entry = copy ? copy->getComponent<Store_Item>() : nullptr) {
                collectedItems.emplace_back(entry);
                itemSellManager->RegisterItemForSelling(entry->ItemName);
                engine::log::info("Item added to sell manager: {}", entry->ItemName);
                ShowCollectPopup(entry->ItemName + " collected!");
            }
            item->setActive(false);
        } else {
            heldItemInstance.reset(item);
            // Parenting comes first because the position and rotation that follow are local,
            // measured from the hand slot.
            item->setParent(handSlot.get(), false);
            item->transform().setLocalPosition(pick->predefinedPosition);
            item->transform().setLocalRotation(pick->predefinedRotation());
            ShowCollectPopup(" " + item->name());
            invoke("PlayOutro", 3.0f);
        }
        currentDetectedItem.reset();
    }
    Analytics::LogEvent("IC_Item_Collect_Btn");
}

// Shows the message with the picture of CurrentItem and restarts the hide timer. Without a text
// control it does nothing at all, so the spoken hint is not scheduled either.
void Item_Collector::ShowCollectPopup(const std::string& message) {
    if (!collectPopupText) return;
    collectPopupText->setText(message);
    engine::setShown(collectPopupText->gameObject(), true);
    engine::setShown(collectPopupTextBG, true);
    // The picture shown is the one hidden again, even if another item is collected first.
    engine::setShown(shownPicture_, false);
    const StoreItemManager* shop = StoreItemManager::instance();
    shownPicture_.reset(shop ? shop->itemImage(CurrentItem) : nullptr);
    engine::setShown(shownPicture_, true);
    // Drops the timer of an earlier popup. With a duration of 2 s and a second popup 1.5 s after
    // the first, the old timer would hide the new message after only 0.5 s. The Voice call is not
    // cancelled, so each popup schedules its own hint.
    cancelInvoke("HideCollectPopup");
    invoke("HideCollectPopup", popupDuration);
    invoke("Voice", 1.5f);
}

void Item_Collector::HideCollectPopup() {
    if (collectPopupText) engine::setShown(collectPopupText->gameObject(), false);
    engine::setShown(collectPopupTextBG, false);
    engine::setShown(shownPicture_, false);
    shownPicture_.reset();
}

void Item_Collector::Voice() {
    Narration::sayMale(Narration::kGuide, "load this object onto the truck!");
}

void Item_Collector::PlayOutro() {
    auto* anim = collectPopupTextBG ? collectPopupTextBG->getComponent<engine::UiAnimation>() : nullptr;
    if (!anim) {
        engine::log::warn("Collect message background has no UI animation for its outro.");
        return;
    }
    anim->outro();
}

// Moves the held item into a free slot of the stored target. Every check comes before the first
// change, so a refused drop leaves the item in hand and the player can try elsewhere.
void Item_Collector::DropItem() {
    engine::GameObject* item = heldItemInstance.get();
    engine::GameObject* target = lastDropTarget.get();
    if (!item || !target) {
        engine::log::warn("Missing held item or drop target.");
        return;
    }
    if (target->childCount() == 0) {
        engine::log::warn("Drop target has no child slots.");
        return;
    }
    engine::GameObject* slot = nullptr;
    // The target's direct children are the slots, and one is free when it has no child of its own.
    // With slots A holding an item and B and C empty, B is chosen.
    for (const auto& child : target->children()) {
        if (child->childCount() == 0) {
            slot = child.get();
            break;
        }
    }
    if (!slot) {
        engine::log::warn("All slots already have items. Cannot drop.");
        return;
    }
    item->transform().setPositionAndRotation(slot->transform().position(), slot->transform().rotation());
    // Becoming the slot's child is also what marks the slot as taken for the next drop.
    item->setParent(slot, true);
    // Without the "Pickables" tag, detection no longer offers the item for collecting.
    item->setTag("Untagged");
    if (auto* body = item->getComponent<engine::Rigidbody>()) body->setIsKinematic(true);
    // A loaded item rides in the truck and must not be hit, pushed or targeted again.
    for (auto* collider : item->getComponentsInChildren<engine::Collider>(true)) collider->setEnabled(false);
    ItemPricingManager* pricing = ItemPricingManager::instance();
    // Joins the pricing list before MatchItemsByID is called below, so the item is already listed
    // when its id is matched.
    if (pricing) pricing->itemList.emplace_back(item);
    heldItemInstance.reset();
    engine::setShown(dropButton, false);
    switchToCarrying(false);
    if (pricing) pricing->MatchItemsByID(CurrentItem);
    engine::log::info("Item dropped in slot: {}", slot->name());
}

// Held item, detected target and drop target are exposed read-only through getters, so they change
// only through the methods above. The names given to invoke() also appear here as ops; keep both
// spellings in step when renaming.
void Item_Collector::reflect(engine::TypeBuilder<Item_Collector>& b) {
    b.field("detectionRange", &Item_Collector::detectionRange)
        .field("rayOrigin", &Item_Collector::rayOrigin)
        .field("pickableLayer", &Item_Collector::pickableLayer)
        .field("dropLayer", &Item_Collector::dropLayer)
        .field("collectButton", &Item_Collector::collectButton)
        .field("sellBtn", &Item_Collector::sellBtn)
        .field("dropButton", &Item_Collector::dropButton)
        .field("storeParent", &Item_Collector::storeParent)
        .field("itemTemplate", &Item_Collector::itemTemplate)
        .field("handSlot", &Item_Collector::handSlot)
        .field("collectPopupText", &Item_Collector::collectPopupText)
        .field("collectPopupTextBG", &Item_Collector::collectPopupTextBG)
        .field("popupDuration", &Item_Collector::popupDuration)
        .field("itemSellManager", &Item_Collector::itemSellManager)
        .field("collectedItems", &Item_Collector::collectedItems)
        .field("CurrentItem", &Item_Collector::CurrentItem)
        .field("PickSound", &Item_Collector::PickSound)
        .field("DropSound", &Item_Collector::DropSound)
        .field("matchedItems", &Item_Collector::matchedItems)
        .readOnly("heldItemInstance", &Item_Collector::heldItem)
        .readOnly("currentDetectedItem", &Item_Collector::detectedItem)
        .readOnly("lastDropTarget", &Item_Collector::dropTarget)
        .op("CollectItem", &Item_Collector::CollectItem)
        .op("DropItem", &Item_Collector::DropItem)
        .op("ShowCollectPopup", &Item_Collector::ShowCollectPopup)
        .op("HideCollectPopup", &Item_Collector::HideCollectPopup)
        .op("Voice", &Item_Collector::Voice)
        .op("PlayOutro", &Item_Collector::PlayOutro)
        .op("DetectPickableItem", &Item_Collector::DetectPickableItem)
        .op("DetectDropTarget", &Item_Collector::DetectDropTarget);
}

}  // namespace game

/*
 * Offers selling while the player stands in the shopkeeper's zone. Entering turns on the
 * shopkeeper's outline and the sell button, and leaving turns both off through Shopkeeper, which
 * is also registered as an operation of its own. The zone registers itself in a shared slot at
 * start, so Instance gives nothing useful before then.
 */
#include "game/items/StoreEnterZone.h"

#include "engine/core/GameObject.h"
#include "engine/media/Outline.h"
#include "engine/physics/Collider.h"
#include "game/flow/OV_GameController.h"
#include "game/services/InstanceSlot.h"

namespace game {

StoreEnterZone* StoreEnterZone::Instance() { return InstanceSlot<StoreEnterZone>::get(); }

void StoreEnterZone::start() { InstanceSlot<StoreEnterZone>::current().instance.reset(this); }

void StoreEnterZone::onDestroy() {
    auto& slot = InstanceSlot<StoreEnterZone>::current();
    // Cleared only if the slot still holds this zone, so that a zone which registered later is not
    // dropped.
    if (slot.instance.get() == this) slot.instance.reset();
}

void StoreEnterZone::setOutline(bool on) const {
    if (!ShopKeper) return;
    if (auto* outline = ShopKeper->getComponent<engine::Outline>()) outline->setEnabled(on);
}

void StoreEnterZone::onTriggerEnter(engine::Collider& other) {
    // Both trigger handlers test the tag, so another object passing through does not change the
    // offer.
    if (!other.gameObject()->compareTag("Player")) return;
    setOutline(true);
    if (SellBtn) SellBtn->setActive(true);
}

void StoreEnterZone::onTriggerExit(engine::Collider& other) {
    if (!other.gameObject()->compareTag("Player")) return;
    Shopkeeper();
}

void StoreEnterZone::Shopkeeper() {
    setOutline(false);
    if (SellBtn) SellBtn->setActive(false);
}

void StoreEnterZone::BackFromStore() {
    // The canvas is shown again only when a game controller exists and has one assigned; the sell
    // button is hidden either way.
    if (OV_GameController* gc = OV_GameController::instance(); gc && gc->TpsCanvas) gc->TpsCanvas->setActive(true);
    if (SellBtn) SellBtn->setActive(false);
}

void StoreEnterZone::reflect(engine::TypeBuilder<StoreEnterZone>& b) {
    b.field("ShopKeper", &StoreEnterZone::ShopKeper)
        .field("SellBtn", &StoreEnterZone::SellBtn)
        .op("Shopkeeper", &StoreEnterZone::Shopkeeper)
        .op("BackFromStore", &StoreEnterZone::BackFromStore);
}

}  // namespace game

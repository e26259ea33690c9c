/*
 * Turns hard collisions into lost health and opens the repair panel when almost none is left.
 * onCollisionEnter() decides whether a crash counts and GotHit() applies it, while OneTime blocks
 * further crashes until onTriggerExit() arms it again. GotHit() can also be called directly, and
 * then neither the height nor OneTime is checked.
 */
#include "game/vehicles/HelicopterStats.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/vehicles/HelicopterController.h"
#include "game/flow/OV_GameController.h"
#include "game/services/InstanceSlot.h"
#include "game/vehicles/HudFormat.h"

namespace game {

HelicopterStats* HelicopterStats::instancce() { return InstanceSlot<HelicopterStats>::get(); }

void HelicopterStats::awake() {
    auto& slot = InstanceSlot<HelicopterStats>::current();
    // Fills only an empty slot, so that an instance exists before start(), which then takes the
    // slot over regardless.
    if (!slot.instance) slot.instance.reset(this);
}

void HelicopterStats::start() {
    InstanceSlot<HelicopterStats>::current().instance.reset(this);
    ShowHealth();
}

void HelicopterStats::ShowHealth() {
    // The bar takes 0 to 1, so 75 health fills 0.75 of it.
    if (engine::Image* bar = HeliHealth.get()) bar->setFillAmount(std::clamp(HeliCurrentHealth / 100.0f, 0.0f, 1.0f));
    if (engine::Text* label = HeliHealthPer.get()) label->setText(hud::percent(HeliCurrentHealth));
}

void HelicopterStats::onCollisionEnter(const engine::Collision& /*collision*/) {
    const OV_GameController* gc = OV_GameController::instance();
    if (!gc || !gc->InHelicopter || !OneTime) return;
    const auto* flight = gameObject()->getComponent<engine::HelicopterController>();
    if (!flight || !highEnoughToHurt(flight->effectiveHeight())) return;
    GotHit();
    // Cleared only after a crash that counted; one at low height leaves the next crash able to
    // hurt.
    OneTime = false;
}

void HelicopterStats::GotHit() {
    OV_GameController* gc = OV_GameController::instance();
    if (!gc || !gc->InHelicopter) return;
    HeliCurrentHealth = std::max(HeliCurrentHealth - kHitCost, 0.0f);
    ShowHealth();
    // From 100, nine hits leave 10, and the tenth reaches 0 and opens the panel. Further hits at 0
    // ask for it again.
    if (HeliCurrentHealth <= 1.0f) gc->HeliRepairPanelTrue();
}

// Leaving any trigger arms the damage, whatever its tag.
void HelicopterStats::onTriggerExit(engine::Collider& /*other*/) { OneTime = true; }

void HelicopterStats::reflect(engine::TypeBuilder<HelicopterStats>& b) {
    b.field("BlueEnterZone", &HelicopterStats::BlueEnterZone)
        .field("GetOutPosition", &HelicopterStats::GetOutPosition)
        .field("HeliTrans", &HelicopterStats::HeliTrans)
        .field("HeliHealth", &HelicopterStats::HeliHealth)
        .field("HeliHealthPer", &HelicopterStats::HeliHealthPer)
        .field("HeliCurrentHealth", &HelicopterStats::HeliCurrentHealth)
        .readOnly("OneTime", &HelicopterStats::damageArmed)
        .op("GotHit", &HelicopterStats::GotHit);
}

}  // namespace game

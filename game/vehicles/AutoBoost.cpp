/*
 * Presses the HUD's nitro button for a player vehicle that enters the trigger. onTriggerEnter()
 * sets isPressing and schedules Normal(), which clears it after Boostime seconds.
 */
#include "game/vehicles/AutoBoost.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/flow/OV_GameController.h"
#include "game/vehicles/VehicleHudButton.h"

namespace game {

namespace {
// Prefers the button wired on the game controller and falls back to the VehicleHudButton instance,
// which may be null.
VehicleHudButton* nosButton() {
    const OV_GameController* gc = OV_GameController::instance();
    if (gc && gc->NoseBtn) {
        if (auto* b = gc->NoseBtn->gameObject()->getComponent<VehicleHudButton>()) return b;
    }
    return VehicleHudButton::instance();
}

// The tag may sit on the collider's own object or on its rigidbody's, so an untagged child
// collider still counts.
bool isPlayerVehicle(engine::Collider& other) {
    if (other.gameObject()->compareTag("PlayerVehicle")) return true;
    const engine::Rigidbody* body = other.attachedRigidbody();
    return body && body->gameObject()->compareTag("PlayerVehicle");
}
}  // namespace

void AutoBoost::onTriggerEnter(engine::Collider& other) {
    // Trigger colliders are skipped, so a sensor volume on the vehicle starts no boost.
    if (other.isTrigger() || !isPlayerVehicle(other)) return;
    VehicleHudButton* nos = nosButton();
    if (!nos) return;
    nos->isPressing = true;
    invoke("Normal", Boostime);
}

void AutoBoost::Normal() {
    if (VehicleHudButton* nos = nosButton()) nos->isPressing = false;
}

void AutoBoost::reflect(engine::TypeBuilder<AutoBoost>& b) {
    b.field("Boostime", &AutoBoost::Boostime).op("Normal", &AutoBoost::Normal);
}

}  // namespace game

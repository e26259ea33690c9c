/*
 * Seats the chosen rider on a motorbike and keeps the bike's health. A contact passes the filters
 * in onCollisionEnter() and reaches takeHit(), which lowers the health, updates the HUD held by
 * BikeCamera and blocks further damage until the delayed DamageBool() call. BikeHealth() restores
 * the full value. Drivers and Pelvis are parallel lists, so entry i of both must belong to the
 * same rider.
 */
#include "game/vehicles/bikeHandler.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Collision.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/vehicles/MotorbikeController.h"
#include "game/flow/OV_GameController.h"
#include "game/services/InstanceSlot.h"
#include "game/vehicles/BikeCamera.h"

namespace game {

bikeHandler* bikeHandler::instance() { return InstanceSlot<bikeHandler>::get(); }

void bikeHandler::awake() { InstanceSlot<bikeHandler>::current().instance.reset(this); }

// Shows the driver at the index and hides the others. An index outside the list, such as -1, hides
// them all and leaves the bike's rider null.
void bikeHandler::ActiveDriver(int index) {
    for (size_t i = 0; i < Drivers.size(); ++i) {
        if (engine::GameObject* d = Drivers[i].get()) d->setActive(static_cast<int>(i) == index);
    }
    engine::GameObject* pelvis =
        index >= 0 && static_cast<size_t>(index) < Pelvis.size() ? Pelvis[static_cast<size_t>(index)].get() : nullptr;
    if (auto* bike = gameObject()->getComponent<engine::MotorbikeController>()) bike->rider.reset(pelvis);
    if (BikeCamera* cam = BikeCamera::instance()) {
        // A wired BikeFollowTarget takes precedence; the camera follows the rider's pelvis only
        // without one.
        cam->target.reset(BikeFollowTarget ? BikeFollowTarget.get() : pelvis);
    }
    if (BikeSound) BikeSound->setActive(true);
    if (Components) Components->setActive(true);
}

void bikeHandler::DeActiveAllDrivers() {
    for (const auto& d : Drivers) {
        if (d) d->setActive(false);
    }
}

// Health is reset even when there is no camera to show it. The time scale that takeHit() may have
// set to 0 is left as it is, so resuming the game is up to the caller.
void bikeHandler::BikeHealth() {
    bikeHealth = 100;
    BikeCamera* cam = BikeCamera::instance();
    if (!cam) return;
    if (cam->HealthText) cam->HealthText->setText(std::to_string(bikeHealth));
    if (cam->HealthPanel) cam->HealthPanel->setActive(false);
    if (cam->HealthBar) cam->HealthBar->setFillAmount(1.0f);
}

void bikeHandler::DamageBool() { canRecieveDamage = true; }

void bikeHandler::onCollisionEnter(const engine::Collision& collision) {
    const OV_GameController* gc = OV_GameController::instance();
    if (!gc || !gc->OnBike) return;
    const engine::GameObject* other = collision.gameObject;
    // These tags never cost health, whatever the speed. A collision without an object passes this
    // test and is still treated as a crash.
    if (other && (other->compareTag("Enemy") || other->compareTag("Ground") || other->compareTag("Human"))) {
        engine::log::info("bike touched {} ({}), no damage", other->name(), other->tag());
        return;
    }
    const auto* bike = gameObject()->getComponent<engine::MotorbikeController>();
    // Without a motorbike controller the speed counts as 0, which takeHit() ignores.
    takeHit(bike ? bike->speedKmh() : 0);
}

void bikeHandler::takeHit(int speedKmh) {
    // At 24 nothing happens and at 25 the hit counts, provided the 1.5 s pause after the last one
    // is over.
    if (speedKmh <= kSafeSpeed || !canRecieveDamage) return;
    bikeHealth -= kHitCost;
    BikeCamera* cam = BikeCamera::instance();
    if (cam && cam->HealthBar) cam->HealthBar->setFillAmount(static_cast<float>(bikeHealth) / 100.0f);
    if (cam && cam->HealthText) cam->HealthText->setText(std::to_string(bikeHealth) + "%");
    // From 100 in steps of 10, the ninth hit leaves 10 and the tenth gives 0, which opens the
    // panel and stops the game.
    if (bikeHealth <= 1) {
        if (cam && cam->HealthPanel) cam->HealthPanel->setActive(true);
        engine::Time::setTimeScale(0.0f);
    }
    engine::log::info("bike health {}", bikeHealth);
    canRecieveDamage = false;
    // DamageBool() is found by this string, which matches the name registered in reflect(); a
    // rename has to change both.
    invoke("DamageBool", 1.5f);
}

void bikeHandler::reflect(engine::TypeBuilder<bikeHandler>& b) {
    b.field("ActiveBike", &bikeHandler::ActiveBike)
        .field("Drivers", &bikeHandler::Drivers)
        .field("Pelvis", &bikeHandler::Pelvis)
        .field("EnterZone", &bikeHandler::EnterZone)
        .field("BikeSound", &bikeHandler::BikeSound)
        .field("Components", &bikeHandler::Components)
        .field("BikeFollowTarget", &bikeHandler::BikeFollowTarget)
        .field("GetOutPosition", &bikeHandler::GetOutPosition)
        .field("bikeHealth", &bikeHandler::bikeHealth)
        .readOnly("canRecieveDamage", &bikeHandler::damageAllowed)
        .op("ActiveDriver", &bikeHandler::ActiveDriver)
        .op("DeActiveAllDrivers", &bikeHandler::DeActiveAllDrivers)
        .op("BikeHealth", &bikeHandler::BikeHealth)
        .op("DamageBool", &bikeHandler::DamageBool)
        .op("takeHit", &bikeHandler::takeHit);
}

}  // namespace game

/*
 * Each frame update reads the bike's speed and burns fuel while the player rides, and lateUpdate
 * then trails the target with a damped position that collision may shorten. A reset is split in
 * two: BikeReset turns the bike upright at once and leaves a flag, and the next fixedUpdate spends
 * that flag on one upward push.
 */
#include "game/vehicles/BikeCamera.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/vehicles/MotorbikeController.h"
#include "game/flow/OV_GameController.h"
#include "game/services/InstanceSlot.h"
#include "game/vehicles/HudFormat.h"
#include "game/vehicles/bikeHandler.h"

namespace game {

BikeCamera* BikeCamera::instance() { return InstanceSlot<BikeCamera>::get(); }

// The last camera to wake takes the slot, replacing an earlier one.
void BikeCamera::awake() { InstanceSlot<BikeCamera>::current().instance.reset(this); }

// Prefers the controller's current bike and falls back to bikeHandler's object, also when the
// current bike has no MotorbikeController. Callers must expect null.
engine::MotorbikeController* BikeCamera::bike() const {
    const OV_GameController* gc = OV_GameController::instance();
    if (gc && gc->CurrentActiveBike) {
        if (auto* m = gc->CurrentActiveBike->getComponent<engine::MotorbikeController>()) return m;
    }
    const bikeHandler* h = bikeHandler::instance();
    return h ? h->gameObject()->getComponent<engine::MotorbikeController>() : nullptr;
}

void BikeCamera::burnFuel(int speedKmh, float seconds) {
    if (Fuel > 0.0f) {
        // At 0.75 per second a full tank lasts about 133 s of riding; at 0.3 it lasts about 333 s
        // of crawling.
        ConsumptionRate = speedKmh < 10 ? kCrawlRate : kRideRate;
        Fuel = std::clamp(Fuel - ConsumptionRate * seconds, 0.0f, 100.0f);
        if (FuelBar) FuelBar->setFillAmount(Fuel / 100.0f);
    }
    // Tested outside the block above, so a tank emptied by other code opens the offer too. The
    // flag keeps the panel and the time stop from repeating every frame; it must be cleared before
    // the offer can open again.
    if (Fuel < 0.01f && !RefuelPanelShown) {
        if (RefuelPanel) RefuelPanel->setActive(true);
        RefuelPanelShown = true;
        engine::log::info("refuelPanelShown");
        engine::Time::setTimeScale(0.0f);
    }
    if (FuelText) FuelText->setText(hud::twoDigits(static_cast<int>(std::lround(Fuel))) + "%");
    if (FuelBar) FuelBar->setFillAmount(Fuel / 100.0f);
}

void BikeCamera::update() {
    const engine::MotorbikeController* m = bike();
    BikeSpeed = m ? m->speedKmh() : 0;
    const OV_GameController* gc = OV_GameController::instance();
    // The speed can be negative, and abs makes rolling backwards cost the same as riding forwards.
    if (gc && gc->OnBike) burnFuel(std::abs(BikeSpeed), engine::Time::deltaTime());
}

void BikeCamera::BikeReset() {
    const double now = engine::Time::time();
    // At most one reset every 2 s; lastReset_ starts far in the past so that the first call
    // passes.
    if (now - lastReset_ >= 2.0) {
        lastReset_ = now;
        pushPending_ = true;
        if (engine::MotorbikeController* m = bike()) {
            // The heading comes from this camera, not from the bike: a view along +x gives
            // atan2(1, 0), a yaw of 90 degrees. Pitch and roll are dropped, which sets the bike
            // upright.
            const glm::vec3 f = transform().forward();
            const float yaw = glm::degrees(std::atan2(f.x, f.z));
            m->gameObject()->transform().setRotation(glm::angleAxis(glm::radians(yaw), glm::vec3(0, 1, 0)));
        }
    }
    if (BikeResetBtn) BikeResetBtn->setActive(false);
    invoke("ShowResetBtn", 2.0f);
}

void BikeCamera::ShowResetBtn() {
    if (BikeResetBtn) BikeResetBtn->setActive(true);
}

void BikeCamera::fixedUpdate() {
    if (!pushPending_) return;
    // Cleared before the lookup, so a push with no bike or body to take it is dropped rather than
    // kept for later.
    pushPending_ = false;
    engine::MotorbikeController* m = bike();
    if (engine::Rigidbody* body = m ? m->body() : nullptr) body->addForce({0.0f, kResetForce, 0.0f});
}

void BikeCamera::lateUpdate() {
    const engine::GameObject* t = target.get();
    if (!t) return;
    const glm::vec3 f = t->transform().forward();
    glm::vec3 flat(f.x, 0.0f, f.z);
    // A target pointing straight up or down has almost no horizontal heading, and normalizing that
    // would give NaN.
    if (glm::dot(flat, flat) < 1e-6f) flat = {0.0f, 0.0f, 1.0f};
    flat = glm::normalize(flat);
    const glm::vec3 wanted = t->transform().position() - flat * distance + glm::vec3(0.0f, height, 0.0f);
    const float dt = engine::Time::deltaTime();
    // Exponential damping keeps the trailing alike at different frame rates: with damping 4 and a
    // 0.02 s frame, k is about 0.077 of the remaining gap.
    const float k = followDamping > 0.0f ? 1.0f - std::exp(-dt * followDamping) : 1.0f;
    // The trailing is worked out as if there were no walls; walls only shorten the view.
    if (!placed_) rig_ = transform().position();
    placed_ = true;
    rig_ = glm::mix(rig_, wanted, k);
    const glm::vec3 aim = t->transform().position() + glm::vec3(0.0f, 0.8f, 0.0f);
    transform().setPosition(collision.resolve(aim, rig_, dt, t->getComponentInParent<engine::Rigidbody>()));
    transform().lookAt(aim);
}

void BikeCamera::reflect(engine::TypeBuilder<BikeCamera>& b) {
    b.field("target", &BikeCamera::target)
        .field("distance", &BikeCamera::distance)
        .field("height", &BikeCamera::height)
        .field("followDamping", &BikeCamera::followDamping)
        .field("collision", &BikeCamera::collision)
        .field("BikeSpeed", &BikeCamera::BikeSpeed)
        .field("HealthBar", &BikeCamera::HealthBar)
        .field("FuelBar", &BikeCamera::FuelBar)
        .field("RefuelPanel", &BikeCamera::RefuelPanel)
        .field("HealthPanel", &BikeCamera::HealthPanel)
        .field("HealthText", &BikeCamera::HealthText)
        .field("RefuelPanelShown", &BikeCamera::RefuelPanelShown)
        .field("FuelText", &BikeCamera::FuelText)
        .field("Fuel", &BikeCamera::Fuel)
        .field("ConsumptionRate", &BikeCamera::ConsumptionRate)
        .field("BikeResetBtn", &BikeCamera::BikeResetBtn)
        .op("BikeReset", &BikeCamera::BikeReset)
        .op("ShowResetBtn", &BikeCamera::ShowResetBtn);
}

}  // namespace game

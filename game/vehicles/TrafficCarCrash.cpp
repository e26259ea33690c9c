/*
 * Switches a traffic car between intact and wrecked by toggling two child objects and its tag.
 * Collisions with a player vehicle or a missile lead to Crash, the former only when the rules
 * accept the active vehicle's id and speed. Respawn undoes the visible change and runs on every
 * enable, so a reused car starts intact.
 */
#include "game/vehicles/TrafficCarCrash.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/media/AudioSource.h"
#include "engine/media/ParticleSystem.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/vehicles/VehicleController.h"
#include "engine/vehicles/VehicleSceneManager.h"
#include "engine/world/traffic/TrafficCar.h"
#include "game/flow/OV_GameController.h"
#include "game/vehicles/TruckStatsVehicle.h"
#include "game/vehicles/TruckStatsVehicleRules.h"

namespace game {

void TrafficCarCrash::onEnable() { Respawn(); }

void TrafficCarCrash::onCollisionEnter(const engine::Collision& collision) {
    const engine::GameObject* other = collision.gameObject;
    if (!other) return;
    if (other->compareTag("PlayerVehicle")) {
        const engine::VehicleController* active = engine::VehicleSceneManager::current().activePlayerVehicle();
        if (!active) return;
        const auto* stats = active->gameObject()->getComponent<TruckStatsVehicle>();
        // A vehicle without the stats component is judged with id -1 and its current speed. With
        // stats, speedAtContact supplies the speed from before the physics step, which the impact
        // has not yet reduced.
        const int32_t id = stats ? stats->Car_Id : -1;
        const float speed = stats ? stats->speedAtContact() : active->speed();
        if (TruckStatsVehicleRules::wrecksTraffic(id, speed)) Crash();
    } else if (other->compareTag("Missile")) {
        Crash();
        if (auto* body = gameObject()->getComponent<engine::Rigidbody>()) {
            // An impulse is divided by mass, so a 1000 kg body gains 10 m/s upward.
            body->addForce({0.0f, 10000.0f, 0.0f}, engine::ForceMode::Impulse);
        }
    }
}

// One flag drives both children in opposite directions, so body and wreck are not shown together.
void TrafficCarCrash::showBody(bool intact) {
    engine::GameObject* car = gameObject();
    if (engine::GameObject* body = car->child(1)) body->setActive(intact);
    if (engine::GameObject* wreck = car->child(2)) wreck->setActive(!intact);
}

void TrafficCarCrash::Crash() {
    showBody(false);
    if (OV_GameController* gc = OV_GameController::instance()) {
        if (engine::GameObject* fx = gc->trafficExplosion.get()) {
            // The explosion object belongs to the controller and is shared by all cars, so it is
            // moved here before it plays.
            fx->transform().setPosition(transform().position());
            if (auto* particles = fx->getComponent<engine::ParticleSystem>()) particles->play();
        }
        if (engine::AudioSource* boom = gc->explosionSound.get()) boom->play();
    }
    engine::log::info("trafficExplosion");
    // Drops the "Enemy" tag from the wreck until Respawn sets it again.
    gameObject()->setTag("Untagged");
}

void TrafficCarCrash::Respawn() {
    engine::GameObject* car = gameObject();
    car->setTag("Enemy");
    car->setActive(true);
    showBody(true);
    if (auto* driver = car->getComponent<engine::TrafficCar>()) driver->setEnabled(true);
}

void TrafficCarCrash::reflect(engine::TypeBuilder<TrafficCarCrash>& b) {
    b.op("Crash", &TrafficCarCrash::Crash).op("Respawn", &TrafficCarCrash::Respawn);
}

}  // namespace game

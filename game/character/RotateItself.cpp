/*
 * Turns its object towards the player on a repeating timer instead of every frame. Each Turn first
 * asks OV_GameController whom to face, then looks that way unless the player is inside the trigger
 * zone, which the trigger callbacks record in player_Triggered.
 */
#include "game/character/RotateItself.h"

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/vehicles/VehicleController.h"
#include "engine/vehicles/VehicleSceneManager.h"
#include "game/flow/OV_GameController.h"
#include "game/services/InstanceSlot.h"

namespace game {

RotateItself* RotateItself::instance() { return InstanceSlot<RotateItself>::get(); }

void RotateItself::start() {
    InstanceSlot<RotateItself>::current().instance.reset(this);
    // A zero or negative interval is replaced by 2.0, so the timer gets a positive period.
    const float every = updateInterval > 0.0f ? updateInterval : 2.0f;
    invokeRepeating("Turn", 0.0f, every);
}

void RotateItself::Turn() {
    if (OV_GameController* gc = OV_GameController::instance()) {
        engine::GameObject* target = gc->TpsCam.get();
        if (gc->inCar) {
            // While driving, the active vehicle replaces the camera object as the target; if there
            // is none, TpsCam stays.
            if (auto* v = engine::VehicleSceneManager::current().activePlayerVehicle()) target = v->gameObject();
        }
        // Without a target, the last known player reference is kept.
        if (target) player.reset(target);
    }
    if (player_Triggered || !player) return;
    engine::Transform& self = transform();
    glm::vec3 to = player->transform().position();
    // Aiming at its own height keeps the object upright, so it turns only sideways.
    to.y = self.position().y;
    // A target at practically the same spot gives no direction to look in, so the present facing
    // is kept.
    if (glm::length(to - self.position()) > 1e-4f) self.lookAt(to);
}

void RotateItself::onTriggerEnter(engine::Collider& other) {
    if (other.gameObject()->compareTag("Player")) player_Triggered = true;
}

void RotateItself::onTriggerExit(engine::Collider& other) {
    if (other.gameObject()->compareTag("Player")) player_Triggered = false;
}

void RotateItself::reflect(engine::TypeBuilder<RotateItself>& b) {
    b.field("player", &RotateItself::player)
        .field("updateInterval", &RotateItself::updateInterval)
        .readOnly("player_Triggered", &RotateItself::playerTriggered)
        .op("Turn", &RotateItself::Turn);
}

}  // namespace game

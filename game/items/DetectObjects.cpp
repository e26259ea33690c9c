#include "game/items/DetectObjects.h"

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/physics/Collider.h"
#include "engine/vehicles/VehicleController.h"
#include "engine/vehicles/VehicleSceneManager.h"
#include "game/flow/OV_GameController.h"

namespace game {

namespace {
// The warning for an object on one of the watched layers, or null for any other layer.
const char* warningFor(int layer) {
    static const int traffic = engine::Layers::nameToLayer("TrafficVehicle");
    static const int buildings = engine::Layers::nameToLayer("BigBuildings");
    static const int people = engine::Layers::nameToLayer("Human");
    if (layer == traffic) return "BE CAREFUL! THERE IS A VEHICLE IN FRONT OF YOU";
    if (layer == buildings) return "BE CAREFUL! THERE IS A BUILDING IN FRONT OF YOU";
    if (layer == people) return "BE CAREFUL! A PERSON IS IN FRONT OF YOU";
    return nullptr;
}
// Whether the player drives the vehicle this sensor rides on. Every player vehicle
// carries one, and a vehicle only stands at the player's door while parked: its sensor
// must not warn about the wall it is parked against. A sensor on no vehicle listens
// whenever the player has one.
bool watching(const engine::GameObject& sensor) {
    const engine::VehicleController* active = engine::VehicleSceneManager::current().activePlayerVehicle();
    if (!active) return false;
    for (const engine::GameObject* o = &sensor; o; o = o->parent()) {
        if (const auto* own = o->getComponent<engine::VehicleController>()) return own == active && own->canControl;
    }
    return true;
}

}  // namespace

void DetectObjects::update() {
    // The volume is there only while it watches: on a parked vehicle it would be one more
    // zone for the walking character to step into, and any zone takes its enter buttons away.
    if (auto* volume = getComponent<engine::Collider>()) {
        const bool on = watching(*gameObject());
        if (volume->enabled() != on) volume->setEnabled(on);
    }
}

void DetectObjects::onTriggerEnter(engine::Collider& other) {
    const char* warning = warningFor(other.gameObject()->layer());
    if (!warning || !watching(*gameObject())) return;
    OV_GameController* gc = OV_GameController::instance();
    if (!gc) return;
    if (gc->ShowMsg) gc->ShowMsg->setText(warning);
    if (gc->ShowMsgParent) gc->ShowMsgParent->setActive(true);
}

void DetectObjects::onTriggerExit(engine::Collider& other) {
    if (warningFor(other.gameObject()->layer())) invoke("HideMessage", 1.0f);
}

void DetectObjects::HideMessage() {
    // Fetched again because the controller may have gone during the one-second delay.
    OV_GameController* gc = OV_GameController::instance();
    if (gc && gc->ShowMsgParent) gc->ShowMsgParent->setActive(false);
}

void DetectObjects::reflect(engine::TypeBuilder<DetectObjects>& b) { b.op("HideMessage", &DetectObjects::HideMessage); }

}  // namespace game

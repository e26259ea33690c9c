/*
 * Translates the layer of an object crossing the trigger into a warning and shows it on the
 * message panel owned by the game controller. Entry shows the panel at once; exit schedules
 * HideMessage() by its registered name. Objects on other layers are ignored both ways.
 */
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
    // Each layer name is looked up once, on the first call, and the number is kept for the rest of
    // the process.
    static const int traffic = engine::Layers::nameToLayer("TrafficVehicle");
    static const int buildings = engine::Layers::nameToLayer("BigBuildings");
    static const int people = engine::Layers::nameToLayer("Human");
    if (layer == traffic) return "BE CAREFUL! THERE IS A VEHICLE IN FRONT OF YOU";
    if (layer == buildings) return "BE CAREFUL! THERE IS A BUILDING IN FRONT OF YOU";
    if (layer == people) return "BE CAREFUL! A PERSON IS IN FRONT OF YOU";
    return nullptr;
}
}  // namespace

void DetectObjects::onTriggerEnter(engine::Collider& other) {
    const char* warning = warningFor(other.gameObject()->layer());
    // Without an active player vehicle nothing is shown, so somebody on foot gets no warnings.
    if (!warning || !engine::VehicleSceneManager::current().hasActivePlayerVehicle()) return;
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

/*
 * Finds the active vehicle anew on each call and forwards requests to its controller, fuel tank or
 * condition component. Nothing is cached here, so a change of vehicle takes effect at the next
 * call. park() and standAt() instead work on the object they are given, which need not be the
 * driven one.
 */
#include "game/vehicles/DrivenVehicle.h"

#include "engine/core/GameObject.h"
#include "engine/vehicles/VehicleController.h"
#include "engine/vehicles/VehicleFuelTank.h"
#include "engine/vehicles/VehicleSceneManager.h"
#include "game/character/CharactorController.h"
#include "game/vehicles/TruckStatsVehicle.h"

namespace game::driven {

namespace {
// The vehicle's own object is tried before its parents, so a component on the vehicle itself wins.
TruckStatsVehicle* statsOn(engine::GameObject* o) {
    if (!o) return nullptr;
    if (auto* s = o->getComponent<TruckStatsVehicle>()) return s;
    return o->getComponentInParent<TruckStatsVehicle>();
}
TruckStatsVehicle* stats() { return statsOn(object()); }
}  // namespace

engine::VehicleController* vehicle() { return engine::VehicleSceneManager::current().activePlayerVehicle(); }

engine::GameObject* object() {
    engine::VehicleController* v = vehicle();
    return v ? v->gameObject() : nullptr;
}

int32_t carId() {
    const TruckStatsVehicle* s = stats();
    // -1 also covers an active vehicle that has no condition component.
    return s ? s->Car_Id : -1;
}

void setHealth(int32_t health) {
    if (TruckStatsVehicle* s = stats()) s->TruckHealth = health;
}

void refuel() {
    engine::VehicleController* v = vehicle();
    if (!v) return;
    TruckStatsVehicle* s = stats();
    // The tank wired into the condition component takes precedence; the vehicle's own object is
    // searched only when that is absent. With neither, the engine is still started and control
    // given back.
    engine::VehicleFuelTank* tank = s && s->Fuel ? s->Fuel.get() : v->gameObject()->getComponent<engine::VehicleFuelTank>();
    if (tank) tank->setAmount(100.0f);
    v->startEngine();
    v->setCanControl(true);
    if (s) s->OnetimeFill = false;
}

void resetUpright() {
    if (TruckStatsVehicle* s = stats()) {
        s->ResetCar();
    } else if (TruckStatsVehicle* any = TruckStatsVehicle::Instance()) {
        any->ResetCar();
    }
}

engine::GameObject* rampSpawnPosition() {
    const TruckStatsVehicle* s = stats();
    return s ? s->RampSpawnPosition.get() : nullptr;
}

void brakeLights(bool on) {
    TruckStatsVehicle* s = stats();
    if (!s) return;
    if (on) {
        s->OnBrakeDown();
    } else {
        s->OnBrakeUp();
    }
}

void park(engine::GameObject* vehicleObject) {
    if (!vehicleObject) return;
    if (TruckStatsVehicle* s = statsOn(vehicleObject)) s->setEnabled(false);
    if (auto* v = vehicleObject->getComponent<engine::VehicleController>()) {
        // Control is taken away before the controller is disabled, so it does not come back merely
        // by enabling the component again.
        v->setCanControl(false);
        v->setEnabled(false);
    }
}

void standAt(engine::GameObject* vehicleObject) {
    CharactorController* character = CharactorController::instance();
    // A null object, or one without the component, clears the character's vehicle.
    if (character) character->VehicleOutPose.reset(statsOn(vehicleObject));
}

}  // namespace game::driven

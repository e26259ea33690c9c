/*
 * Keeps one player vehicle's condition and drives the HUD, minimap, tracks and brake light from
 * it. Each physics step stores the active vehicle's speed for the contact callbacks; the frame's
 * update then drops that value, advances the damage cooldown and refreshes the displays. Most of
 * the work asks the scene manager for the active vehicle again, so the numbers shown belong to the
 * vehicle being driven, which need not be the owner of this component. Missing controllers,
 * widgets or references are skipped quietly.
 */
#include "game/vehicles/TruckStatsVehicle.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene3d/MeshRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/vehicles/VehicleController.h"
#include "engine/vehicles/VehicleFuelTank.h"
#include "engine/vehicles/VehicleSceneManager.h"
#include "engine/world/minimap/MinimapCamera.h"
#include "game/flow/OV_GameController.h"
#include "game/flow/OV_SaveData.h"
#include "game/services/InstanceSlot.h"
#include "game/vehicles/TruckStatsVehicleRules.h"

namespace game {

using engine::VehicleController;
using engine::VehicleSceneManager;

namespace {

std::string percent(int32_t value) { return std::to_string(value) + "%"; }

// Health is a percentage while the image wants a fraction, so 85 fills the bar to 0.85 and reads
// "85%".
void showHealth(OV_GameController* gc, int32_t health) {
    if (!gc) return;
    if (engine::Image* img = gc->HealthImage.get()) img->setFillAmount(static_cast<float>(health) / 100.0f);
    if (engine::Text* txt = gc->HealthText.get()) txt->setText(percent(health));
}

}  // namespace

TruckStatsVehicle* TruckStatsVehicle::Instance() { return InstanceSlot<TruckStatsVehicle>::get(); }

void TruckStatsVehicle::start() {
    // A later start takes the slot over from whichever vehicle held it.
    InstanceSlot<TruckStatsVehicle>::current().instance.reset(this);
    if (Car_Id == TruckStatsVehicleRules::kTankId && !TankChain.empty()) {
        // tankMaterials keeps the same indices as TankChain. A missing track object leaves an
        // empty entry, which runTracks skips.
        tankMaterials.assign(TankChain.size(), {});
        for (size_t i = 0; i < TankChain.size(); ++i) {
            if (engine::GameObject* track = TankChain[i].get()) {
                tankMaterials[i].reset(track->getComponent<engine::MeshRenderer>());
            }
        }
    }
}

// A component switched off between a step and the frame's update must not keep judging
// later contacts by that step's speed.
void TruckStatsVehicle::onDisable() { inStep_ = false; }

void TruckStatsVehicle::onDestroy() {
    auto& slot = InstanceSlot<TruckStatsVehicle>::current();
    // Another vehicle may have started since and taken the slot; destroying this one must not
    // clear that newer entry.
    if (slot.instance.get() == this) slot.instance.reset();
}

bool TruckStatsVehicle::isActiveVehicle() const {
    const VehicleController* active = VehicleSceneManager::current().activePlayerVehicle();
    // The null test on active matters: with no active vehicle and no Player assigned, the
    // comparison alone would be null against null and answer true.
    return active && active == Player.get();
}

void TruckStatsVehicle::fixedUpdate() {
    const VehicleController* active = VehicleSceneManager::current().activePlayerVehicle();
    // With several physics steps in one frame, each overwrites the speed of the step before, so
    // contacts are judged by the latest step.
    stepSpeed_ = active ? active->speed() : 0.0f;
    inStep_ = true;
}

float TruckStatsVehicle::speedAtContact() const {
    if (inStep_) return stepSpeed_;
    const VehicleController* active = VehicleSceneManager::current().activePlayerVehicle();
    return active ? active->speed() : 0.0f;
}

void TruckStatsVehicle::update() {
    // Has to come before the early return below, or a frame without an active vehicle would leave
    // contacts reading an old step's speed.
    inStep_ = false;
    // GotHit sets the timer to 0. With a timeout of 3 and frames of 0.5 s, six updates bring it to
    // 3.0 and the seventh allows damage again. The count stands still while the component is
    // disabled, because update does not run then.
    if (timer < timeout) {
        timer += engine::Time::deltaTime();
    } else {
        canRecieveDamage = true;
    }

    VehicleController* active = VehicleSceneManager::current().activePlayerVehicle();
    if (!active) return;
    OV_GameController* gc = OV_GameController::instance();
    // Fuel is taken from the component on the active vehicle's object, not from this one's own
    // Fuel reference.
    const TruckStatsVehicle* activeStats = active->gameObject()->getComponent<TruckStatsVehicle>();
    if (activeStats && activeStats->Fuel) showFuel(*activeStats->Fuel, gc);
    zoomMinimap(active->speed(), gc);
    runTracks();
}

void TruckStatsVehicle::showFuel(const engine::VehicleFuelTank& tank, OV_GameController* gc) {
    if (gc) {
        if (engine::Image* img = gc->FuelImage.get()) img->setFillAmount(tank.fillFraction());
    }
    FuelUpdateText();
    // The cast cuts the fraction off while the text rounds: an amount of 57.6 is stored as 57 and
    // shown as "58%".
    TruckFuel = static_cast<int32_t>(tank.amount());
    // The offer needs the player in the car and at most 0.1 fuel left. Setting OnetimeFill
    // straight after opening the panel stops the following frames from opening it again.
    if (gc && TruckStatsVehicleRules::opensFuelOffer(gc->inCar, tank.amount(), OnetimeFill)) {
        gc->TrcukFuelPanelOn();
        OnetimeFill = true;
    }
}

// Finds the active vehicle's tank by itself, so it can also be called by name without arguments.
// It changes nothing unless both the controller and that tank exist.
void TruckStatsVehicle::FuelUpdateText() {
    OV_GameController* gc = OV_GameController::instance();
    const VehicleController* active = VehicleSceneManager::current().activePlayerVehicle();
    const TruckStatsVehicle* stats = active ? active->gameObject()->getComponent<TruckStatsVehicle>() : nullptr;
    const engine::VehicleFuelTank* tank = stats ? stats->Fuel.get() : nullptr;
    if (!gc || !tank) return;
    const std::string shown = std::to_string(static_cast<int32_t>(std::lround(tank->amount()))) + "%";
    for (const auto& t : gc->AllVehicleFuelText) {
        if (t) t->setText(shown);
    }
    for (const auto& img : gc->AllVehicleFuelImage) {
        if (img) img->setFillAmount(tank->fillFraction());
    }
}

// Text and images are refreshed in one pass, so both operations lead to the same work.
void TruckStatsVehicle::FuelUpdateImage() { FuelUpdateText(); }

void TruckStatsVehicle::zoomMinimap(float speed, OV_GameController* gc) const {
    engine::MinimapCamera* map = gc ? gc->TruckMiniMap.get() : nullptr;
    if (!map || !TruckStatsVehicleRules::minimapZooms(speed, map->fieldOfView)) return;
    const float target = TruckStatsVehicleRules::minimapTarget(speed);
    // The result is written back to the camera and is the next frame's starting point, so the
    // zoom's progress lives in the map's field of view and not here.
    map->fieldOfView = TruckStatsVehicleRules::minimapStep(map->fieldOfView, target, engine::Time::deltaTime());
}

void TruckStatsVehicle::runTracks() {
    if (Car_Id != TruckStatsVehicleRules::kTankId || !Player || tankMaterials.empty()) return;
    const VehicleController& vehicle = *Player;
    const engine::Rigidbody* body = vehicle.body();
    // The dot product keeps only the motion along the hull: positive forwards, negative in
    // reverse, zero when sliding purely sideways or without a rigidbody.
    const float along = body ? glm::dot(vehicle.forward(), body->velocity()) : 0.0f;
    // Overwrites the reflected field on every run, so a configured value lasts only until the
    // tracks first move.
    chainScrollSpeed = TruckStatsVehicleRules::trackDirection(along);
    const float dt = engine::Time::deltaTime();
    chainOffset += chainScrollSpeed * dt;
    for (const auto& m : tankMaterials) {
        if (m) m->setTextureOffset({0.0f, chainOffset});
    }
    const VehicleController* active = VehicleSceneManager::current().activePlayerVehicle();
    // Speed is signed, so the wheels turn backwards in reverse. At 20 km/h and a 0.02 s frame this
    // gives 20 * 0.02 * 15 = 6 degrees.
    const float degrees = (active ? active->speed() : 0.0f) * dt * 15.0f;
    for (const auto& w : TankWheel) {
        if (engine::GameObject* wheel = w.get()) {
            engine::Transform& t = wheel->transform();
            // Multiplying on the right turns the wheel about its own x axis, on top of the
            // rotation it already has.
            t.setLocalRotation(t.localRotation() * glm::angleAxis(glm::radians(degrees), glm::vec3(1, 0, 0)));
        }
    }
}

void TruckStatsVehicle::ResetCar() {
    VehicleController* active = VehicleSceneManager::current().activePlayerVehicle();
    if (!active) return;
    engine::Transform& t = active->transform();
    const glm::vec3 fwd = t.forward();
    // Only the heading survives; pitch and roll are dropped. A forward of (1, 0, 0) gives 90
    // degrees, and turning +z by that about the y axis points along +x again.
    const float yaw = std::atan2(fwd.x, fwd.z);
    const glm::quat upright = glm::angleAxis(yaw, glm::vec3(0, 1, 0));
    // The lift of 3 units leaves room for a vehicle that lay on its side or roof to come down on
    // its wheels.
    t.setPositionAndRotation(t.position() + glm::vec3(0, 3, 0), upright);
}

void TruckStatsVehicle::setBrakeLight(const engine::Color& emission) const {
    const engine::MeshRenderer* body = myBody.get();
    if (!body) return;
    // BrakLightIndex counts through this list, so adding, removing or reordering renderers under
    // the body can change which one lights up.
    const std::vector<engine::MeshRenderer*> list =
        body->gameObject()->getComponentsInChildren<engine::MeshRenderer>(true);
    // The negative check must precede the cast, which would turn -1 into a huge index.
    if (BrakLightIndex < 0 || static_cast<size_t>(BrakLightIndex) >= list.size()) return;
    list[static_cast<size_t>(BrakLightIndex)]->setEmission(emission);
}

void TruckStatsVehicle::OnBrakeDown() { setBrakeLight({1.0f, 1.0f, 1.0f, 1.0f}); }

// Releasing the brake leaves a dim glow at a quarter of the brightness instead of switching the
// emission off.
void TruckStatsVehicle::OnBrakeUp() { setBrakeLight({0.25f, 0.25f, 0.25f, 0.5f}); }

// Restores this component and also the last active truck's, since the two may be different
// vehicles. Without a controller only this component's health is restored.
void TruckStatsVehicle::TruckHealthAndFuel() {
    OV_GameController* gc = OV_GameController::instance();
    TruckHealth = 100;
    showHealth(gc, 100);
    if (!gc) return;
    if (engine::GameObject* truck = gc->LastActivePlayerTruck.get()) {
        if (TruckStatsVehicle* stats = truck->getComponent<TruckStatsVehicle>()) {
            stats->TruckHealth = 100;
            if (stats->Fuel) stats->Fuel->setAmount(100.0f);
        }
    }
    // Written directly so the HUD shows full fuel at once, even if no update follows; showFuel
    // does not touch this text.
    if (engine::Text* txt = gc->FuelText.get()) txt->setText("100%");
    if (engine::Image* img = gc->FuelImage.get()) img->setFillAmount(1.0f);
}

void TruckStatsVehicle::objectiveParentFalse() {
    OV_GameController* gc = OV_GameController::instance();
    if (gc && gc->ObjectiveParent) gc->ObjectiveParent->setActive(false);
}

// Hiding the notice is also the payout: each call adds 100 coins, even when there is no controller
// or notice to hide.
void TruckStatsVehicle::GiftCoinsFalse() {
    OV_GameController* gc = OV_GameController::instance();
    if (gc && gc->GiftCoins) gc->GiftCoins->setActive(false);
    OV_SaveData& save = OV_SaveData::Instance();
    save.addCoins(TruckStatsVehicleRules::kNearMissCoins);
}

void TruckStatsVehicle::TimeS() { engine::Time::setTimeScale(1.0f); }

void TruckStatsVehicle::reflect(engine::TypeBuilder<TruckStatsVehicle>& b) {
    // The strings are the registered names and stand apart from the C++ identifiers, so renaming a
    // member does not rename its entry.
    b.field("Car_Id", &TruckStatsVehicle::Car_Id)
        .field("myBody", &TruckStatsVehicle::myBody)
        .field("BrakLightIndex", &TruckStatsVehicle::BrakLightIndex)
        .field("getOutPos", &TruckStatsVehicle::getOutPos)
        .field("getOutPos1", &TruckStatsVehicle::getOutPos1)
        .field("getOutPos2", &TruckStatsVehicle::getOutPos2)
        .field("Distance", &TruckStatsVehicle::Distance)
        .field("Height", &TruckStatsVehicle::Height)
        .field("Pitch", &TruckStatsVehicle::Pitch)
        .field("Player", &TruckStatsVehicle::Player)
        .field("Fuel", &TruckStatsVehicle::Fuel)
        .field("TruckSound", &TruckStatsVehicle::TruckSound)
        .field("TPSEnterZone", &TruckStatsVehicle::TPSEnterZone)
        .field("sp", &TruckStatsVehicle::sp)
        .field("TruckHealth", &TruckStatsVehicle::TruckHealth)
        .field("TruckFuel", &TruckStatsVehicle::TruckFuel)
        .field("timeout", &TruckStatsVehicle::timeout)
        .field("OnetimeFill", &TruckStatsVehicle::OnetimeFill)
        .field("ItemsInTruck", &TruckStatsVehicle::ItemsInTruck)
        .field("impactForce", &TruckStatsVehicle::impactForce)
        .field("RampSpawnPosition", &TruckStatsVehicle::RampSpawnPosition)
        .field("Driver", &TruckStatsVehicle::Driver)
        .field("TankChain", &TruckStatsVehicle::TankChain)
        .field("TankWheel", &TruckStatsVehicle::TankWheel)
        .field("chainScrollSpeed", &TruckStatsVehicle::chainScrollSpeed)
        .property("enabled", &engine::Component::enabled, &engine::Component::setEnabled)
        .readOnly("canRecieveDamage", &TruckStatsVehicle::canReceiveDamage)
        .readOnly("isSoundPlaying", &TruckStatsVehicle::soundPlaying)
        .readOnly("RandomNumberSound", &TruckStatsVehicle::lastSound)
        .readOnly("chainOffset", &TruckStatsVehicle::trackOffset)
        .op("ResetCar", &TruckStatsVehicle::ResetCar)
        .op("OnBrakeDown", &TruckStatsVehicle::OnBrakeDown)
        .op("OnBrakeUp", &TruckStatsVehicle::OnBrakeUp)
        .op("TruckHealthAndFuel", &TruckStatsVehicle::TruckHealthAndFuel)
        .op("FuelUpdateText", &TruckStatsVehicle::FuelUpdateText)
        .op("FuelUpdateImage", &TruckStatsVehicle::FuelUpdateImage)
        .op("GotHit", &TruckStatsVehicle::GotHit)
        .op("objectiveParentFalse", &TruckStatsVehicle::objectiveParentFalse)
        .op("GiftCoinsFalse", &TruckStatsVehicle::GiftCoinsFalse)
        .op("TimeS", &TruckStatsVehicle::TimeS);
}

}  // namespace game

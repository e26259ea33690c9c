// Getting in and out of the vehicles of the vehicle physics package (trucks, cars, the
// tank, quad bikes), the mission truck switch, and placing the character beside a
// vehicle at the first exit point with a clear line.
#include "game/flow/OV_GameController.h"

#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/vehicles/VehicleController.h"
#include "engine/vehicles/VehicleSceneManager.h"
#include "engine/world/minimap/MinimapItem.h"
#include "game/flow/GameControllerLinks.h"
#include "game/flow/GameControllerRules.h"
#include "engine/core/Shown.h"
#include "game/flow/GameControllerViews.h"
#include "game/flow/RideViews.h"
#include "game/flow/OV_SoundManager.h"
#include "game/flow/StoreKeys.h"
#include "game/services/Analytics.h"

namespace game {

namespace {

void setComponentsEnabled(const std::vector<engine::Component*>& list, bool on) {
    for (engine::Component* c : list) {
        if (c) c->setEnabled(on);
    }
}

// Does nothing for a missing vehicle or one without a minimap item, so callers need not check
// first.
void setVehicleIcon(engine::GameObject* vehicle, bool on) {
    if (!vehicle) return;
    if (auto* icon = vehicle->getComponent<engine::MinimapItem>()) icon->setEnabled(on);
}

// Only the first driver in the list is switched; further entries keep their state.
void setDriverShown(const gclinks::BodyParts& parts, bool on) {
    if (!parts.drivers.empty() && parts.drivers.front()) parts.drivers.front()->setActive(on);
}

// Sets one bit per layer, so a layer numbered 8 adds 256 to the mask. A name without a layer gives
// a negative number and is skipped, because shifting by a negative amount is undefined.
uint32_t exitLineMask() {
    uint32_t mask = 0;
    for (const char* name : {"TrafficVehicle", "PlayerVehicle", "BigBuildings", "Default"}) {
        const int layer = engine::Layers::nameToLayer(name);
        if (layer >= 0) mask |= 1u << layer;
    }
    return mask;
}

// Clear when nothing solid is on the line, or when the first thing hit is the vehicle
// itself (the line starts inside its body).
bool exitLineClear(const engine::GameObject& vehicle, const engine::GameObject& point) {
    const auto hit = engine::Physics::linecast(vehicle.transform().position(), point.transform().position(),
                                               exitLineMask(), engine::QueryTriggers::Ignore);
    if (!hit || !hit->collider) return true;
    engine::GameObject* hitObject = hit->collider->gameObject();
    // The collider may sit on a child object of the vehicle, so the search climbs through the
    // parents until it meets the vehicle or runs out of them.
    for (engine::GameObject* o = hitObject; o; o = o->parent()) {
        if (o == &vehicle) return true;
    }
    return false;
}

}  // namespace

// Velocities are zeroed while the character is still active, so it does not come back later with
// the motion it had when it got in. The aim objects, the dog and the footstep sound are hidden
// even when there is no character.
void OV_GameController::DeActiveChar() {
    if (engine::GameObject* character = TPSCharacter.get()) {
        if (auto* body = character->getComponent<engine::Rigidbody>()) {
            body->setVelocity(glm::vec3(0.0f));
            body->setAngularVelocity(glm::vec3(0.0f));
        }
        character->setActive(false);
    }
    engine::setShown(AimToObjects, false);
    gclinks::setDogShown(false);
    engine::setShown(footStepSound, false);
}

// The entry itself comes first and the ad request follows, so the player is already in the vehicle
// whatever the ad does. The menu sound replaces the gameplay sound that ExitAfterAd() starts
// again.
void OV_GameController::EnterTruck() {
    EnterAfterAd();
    ShowIntAd();
    playBtnSound();
    if (OV_SoundManager* sound = OV_SoundManager::instance()) sound->playMainMenuSound();
}

void OV_GameController::EnterAfterAd() {
    auto& scene = engine::VehicleSceneManager::current();
    // The character's zone makes the vehicle it stands at the active one; a vehicle
    // summoned or switched to is made active by its caller.
    engine::VehicleController* active = scene.activePlayerVehicle();
    // The active vehicle wins over the one the character stands at. Callers that want a particular
    // vehicle must therefore register it first, as SwitchToTruckForMission() does.
    const gclinks::BodyParts parts =
        active ? gclinks::partsOf(active->gameObject()) : gclinks::standingAt(gclinks::Body::Vehicle);
    engine::GameObject* vehicle = parts.body;
    auto* controller = vehicle ? vehicle->getComponent<engine::VehicleController>() : nullptr;
    // Tested before anything is changed, so a failed entry leaves cameras, canvases and character
    // as they were.
    if (!controller) {
        engine::log::warn("OV_GameController: no vehicle to enter");
        return;
    }

    engine::Time::setTimeScale(1.0f);
    gcviews::setTrafficCamera(*this, TruckCam.get());
    // The general driving canvas is the default, and the tank and quad bikes then swap it for
    // their own. Trucks keep it and are also remembered as the last truck driven; other vehicles
    // simply keep it.
    engine::setShown(RccCanvas, true);
    if (parts.id == gcrules::kTankId) {
        engine::setShown(TankCanvas, true);
        engine::setShown(RccCanvas, false);
    } else if (gcrules::isQuadBikeId(parts.id)) {
        engine::setShown(QuadBikeCanvas, true);
        engine::setShown(RccCanvas, false);
    } else if (gcrules::isTruckId(parts.id)) {
        LastActivePlayerTruck.reset(vehicle);
    }

    engine::setShown(Rcc_cam, true);
    engine::setShown(TpsCam, false);
    engine::setShown(TpsCanvas, false);
    DeActiveChar();

    // Registration has to come before LogVehicleEnterEvent() further down, which asks the scene
    // manager for the active vehicle instead of being handed this one.
    scene.registerPlayerVehicle(controller);
    controller->startEngine();
    inCar = true;
    controller->setEnabled(true);
    gcrides::setRidden(parts, true);
    controller->setCanControl(true);

    // A vehicle without chase settings leaves the camera at the distance, height and pitch it
    // already had.
    if (Rcc_Camera && parts.chase) {
        Rcc_Camera->setDistance(parts.chase->distance);
        Rcc_Camera->setHeight(parts.chase->height);
        Rcc_Camera->setPitch(parts.chase->pitch);
    }

    // Low drag lets the vehicle roll freely while driven; ExitAfterAd() raises it to 10 so that a
    // vehicle left behind soon comes to rest.
    if (engine::Rigidbody* body = controller->body()) body->setDrag(0.01f);
    engine::setShown(TruckExitBtn, true);
    engine::setShown(TruckResetBtn, true);
    if (parts.engineSound) parts.engineSound->setActive(true);
    engine::setShown(AimToObjects, false);

    // Empty boosts are topped up on every entry, so a driver always has a few. Every
    // label is refreshed, topped up or not: the HUD's labels start as "AD" and would
    // otherwise say so over stored charges until first pressed.
    for (const keys::IntKey key : {keys::nos, keys::jumpCar, keys::rampCar}) {
        // A stored 0 becomes 3, while a stored 2 is left at 2: charges are added only once they
        // have run out.
        if (const int32_t had = keys::read(key); had <= 0) keys::write(key, had + 3);
    }
    ChangeNosValue();
    CarJumpValue();
    CarRapmValue();

    gcviews::showMinimap(TruckMiniMap);
    gcviews::setMarkers(TruckCam.get(), vehicle);
    gcviews::setRouteStart(*this, vehicle);
    gcviews::setIconRotationSource(*this, vehicle);

    // The mission layout keeps its driving part as child 0 and its on-foot part as child 1;
    // ExitAfterAd() swaps them back. With fewer than two children neither is touched.
    if (gclinks::isMission() && !EnterForBiddingBool) {
        if (engine::GameObject* layout = gclinks::missionLayout(); layout && layout->childCount() >= 2) {
            layout->child(0)->setActive(true);
            layout->child(1)->setActive(false);
        }
    }

    // The driven vehicle loses its own map icon, since the map now follows it; leaving it outside
    // an auction turns the icon on again.
    setVehicleIcon(vehicle, false);
    engine::setShown(SpeedoMeter, true);
    setDriverShown(parts, true);
    LogVehicleEnterEvent();
    gclinks::hideEnterButtons();
}

// The event is chosen from the id of the active vehicle, so this must run after registration. An
// id that maps to an empty event name logs nothing.
void OV_GameController::LogVehicleEnterEvent() {
    engine::VehicleController* active = engine::VehicleSceneManager::current().activePlayerVehicle();
    const std::string event = gcrules::vehicleEnterEvent(gclinks::partsOf(active ? active->gameObject() : nullptr).id);
    if (!event.empty()) Analytics::LogEvent(event);
}

void OV_GameController::ExitTruck() {
    engine::VehicleController* vehicle = engine::VehicleSceneManager::current().activePlayerVehicle();
    // With no active vehicle the speed counts as 0.
    const float kmh = vehicle ? vehicle->speed() : 0.0f;
    if (gcrules::vehicleSlowEnoughToLeave(kmh)) {
        ExitAfterAd();
        ShowIntAd();
    } else if (!engine::shownSelf(CarSpeedExit)) {
        engine::setShown(CarSpeedExit, true);
        invoke("OffMesg", 1.0f);
    }
    // The sound and the event follow every press, including one refused for speed.
    playBtnSound();
    Analytics::LogEvent("GC_Vehicle_Exit_Free");
}

void OV_GameController::OffMesg() { engine::setShown(CarSpeedExit, false); }

// Undoes EnterAfterAd() and puts the character beside the vehicle. The speed check belongs to
// ExitTruck(); SwitchToTruckForMission() calls this directly and so leaves at any speed.
void OV_GameController::ExitAfterAd() {
    auto& scene = engine::VehicleSceneManager::current();
    engine::VehicleController* controller = scene.activePlayerVehicle();
    // The parts are collected up front because the vehicle is deregistered halfway through, while
    // its body is still needed afterwards for placing the character and for the fuel panel.
    const gclinks::BodyParts parts = gclinks::partsOf(controller ? controller->gameObject() : nullptr);

    gcviews::setTrafficCamera(*this, TpsCamForHud.get());
    engine::setShown(RccCanvas, false);
    engine::setShown(TankCanvas, false);
    engine::setShown(QuadBikeCanvas, false);
    engine::setShown(Rcc_cam, false);
    engine::setShown(TpsCam, true);
    engine::setShown(TpsCanvas, true);
    engine::setShown(SpeedoMeter, false);
    setDriverShown(parts, false);

    if (controller) {
        if (engine::Rigidbody* body = controller->body()) body->setDrag(10.0f);
        controller->setCanControl(false);
        controller->setEnabled(false);
    }
    if (parts.engineSound) parts.engineSound->setActive(false);
    // During an auction the map icon and the entry zone are left as they are, so leaving a vehicle
    // there does not switch its zone back on.
    if (!inAuction) {
        setVehicleIcon(parts.body, true);
        if (parts.entryZone) parts.entryZone->setActive(true);
    }
    setComponentsEnabled(parts.controls, false);
    if (controller) controller->stopEngine();
    scene.deregisterPlayerVehicle();

    engine::setShown(AimToObjects, true);
    inCar = false;
    // Must come before ActiveChar(), which looks up the vehicle the character stands at to find
    // the exit points.
    if (parts.body) gclinks::setStandingVehicle(parts.body);
    ActiveChar();

    // From here the markers and the small map follow the character instead of the vehicle.
    gcviews::setMarkers(TpsCamForHud.get(), TPSCharacter.get());
    gcviews::showMinimap(TpsMinimap);
    gclinks::hideEnterButton(gclinks::Body::Vehicle);
    engine::setShown(TruckResetBtn, false);

    // A vehicle mission keeps guiding the vehicle that is to be parked.
    if (!keys::vehicleMissionStarted()) gcviews::setRouteStart(*this, TPSCharacter.get());

    if (gclinks::isMission() && !EnterForBiddingBool) {
        if (engine::GameObject* layout = gclinks::missionLayout(); layout && layout->childCount() >= 2) {
            layout->child(0)->setActive(false);
            layout->child(1)->setActive(true);
        }
    }
    gclinks::rearmLowFuelPanel(parts.body);
    engine::setShown(ShowMsgParent, false);
    if (OV_SoundManager* sound = OV_SoundManager::instance()) sound->playGamePlaySound();
}

// Places the character at an exit of the vehicle recorded by setStandingVehicle(). Time scale and
// aim objects are restored first, so both are back even when the character or vehicle is missing
// and nothing can be placed.
void OV_GameController::ActiveChar() {
    engine::Time::setTimeScale(1.0f);
    engine::setShown(AimToObjects, true);
    const gclinks::BodyParts parts = gclinks::standingAt(gclinks::Body::Vehicle);
    if (!TPSCharacter || !parts.body) {
        engine::log::warn("OV_GameController: cannot place the character: {} missing",
                          TPSCharacter ? "the vehicle it stood at is" : "the character is");
        return;
    }
    // One flag per exit point, so parts.exits must not hold more than three. A missing point stays
    // false without a line being cast, the same as a blocked one.
    std::array<bool, 3> clear{};
    for (size_t i = 0; i < parts.exits.size(); ++i) {
        clear[i] = parts.exits[i] && exitLineClear(*parts.body, *parts.exits[i]);
    }
    // An exit point the vehicle lacks is never chosen while another one exists.
    size_t chosen = gcrules::chooseExitPoint(clear);
    // If the chosen index has no point, the first existing one is taken: with 0 missing and 1 and
    // 2 present, the choice becomes 1, whether or not its line is clear.
    if (!parts.exits[chosen]) {
        for (size_t i = 0; i < parts.exits.size(); ++i) {
            if (parts.exits[i]) {
                chosen = i;
                break;
            }
        }
    }
    // A vehicle without exit points gets the character placed at the vehicle itself.
    gcviews::placeCharacter(*this, parts.exits[chosen] ? parts.exits[chosen] : parts.body);
}

// Leaves whatever the player is riding, then enters players entry 0 through the normal entry path.
// No ad is requested by this function itself, because it calls the AfterAd variants and not the
// button handlers.
void OV_GameController::SwitchToTruckForMission() {
    engine::GameObject* missionTruck = players.empty() ? nullptr : players.front().get();
    if (!inCar) {
        // At most one ride is left, tested in the order motorcycle, helicopter, hoverboard; a
        // player on foot skips all three.
        if (OnBike) {
            ExitFromMotorCycleAfterAd();
        } else if (InHelicopter) {
            ExitFromHelicopterAfterAd();
        } else if (InHoverdBoard) {
            ExitFromHoverdBoardAfterAd();
        }
        gclinks::setStandingVehicle(missionTruck);
    } else {
        engine::VehicleController* driven = engine::VehicleSceneManager::current().activePlayerVehicle();
        const int32_t id = gclinks::partsOf(driven ? driven->gameObject() : nullptr).id;
        if (id != 0) {
            ExitAfterAd();
            // ExitAfterAd() has just recorded the vehicle that was left as the standing one, so
            // the mission truck has to be set after it, not before.
            gclinks::setStandingVehicle(missionTruck);
        }
    }
    if (!missionTruck) {
        engine::log::warn("OV_GameController: no mission truck (players entry 0) to switch to");
        return;
    }
    missionTruck->setActive(true);
    if (auto* controller = missionTruck->getComponent<engine::VehicleController>()) {
        // EnterAfterAd() prefers the active vehicle, so registering the truck here is what makes
        // it the one entered.
        engine::VehicleSceneManager::current().registerPlayerVehicle(controller);
    }
    EnterAfterAd();
    engine::setAllShown(playersOpenWorld, false);
}

}  // namespace game

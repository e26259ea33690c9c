/*
 * Brings back what falls into the water and shows a defeat, with an ad after it, when the fall
 * counts against the player. onTriggerEnter() sorts by tag and by whether a vehicle is being
 * driven: cars go to the nearest respawn position, while the character and the other machines go
 * to spawnPoint. The rest happens through delayed calls that close the panel and release the car.
 * Onetime is shared by both ad calls, so a second fall while one is pending queues no other.
 */
#include "game/vehicles/waterFail.h"

#include <limits>
#include <string>

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Button.h"
#include "game/flow/OV_GameController.h"
#include "game/flow/OV_Mission.h"
#include "game/services/AdsManager.h"
#include "game/vehicles/DrivenVehicle.h"

namespace game {

namespace {
// The object that fell in: the body a collider belongs to, so a vehicle whose wheels or
// shell carry the collider still counts by the vehicle's own tag.
engine::GameObject* entrant(engine::Collider& other) {
    engine::Rigidbody* body = other.attachedRigidbody();
    return body ? body->gameObject() : other.gameObject();
}

bool tagged(engine::Collider& other, std::string_view tag) {
    // Either object may carry the tag: the one with the collider or the one with the rigid body.
    return other.gameObject()->compareTag(tag) || entrant(other)->compareTag(tag);
}

void setKinematic(engine::GameObject* o, bool kinematic) {
    if (!o) return;
    if (auto* body = o->getComponent<engine::Rigidbody>()) body->setIsKinematic(kinematic);
}
}  // namespace

// Returns null when the list is empty or no entry resolves. Ties keep the earlier point: distances
// of 30, 12 and 12 choose the second.
engine::GameObject* waterFail::nearest(const std::vector<engine::ObjRef>& points, const glm::vec3& from) {
    engine::GameObject* best = nullptr;
    float bestDistance = std::numeric_limits<float>::infinity();
    for (const auto& p : points) {
        engine::GameObject* o = p.get();
        if (!o) continue;
        const float d = glm::distance(o->transform().position(), from);
        if (d < bestDistance) {
            best = o;
            bestDistance = d;
        }
    }
    return best;
}

void waterFail::start() { Handler.reset(AdsManager::Instance()); }

void waterFail::showDefeat() {
    if (Defeat_panel) Defeat_panel->setActive(true);
}

// Does nothing when either the object or the spawn point is missing.
void waterFail::sendToSpawn(engine::GameObject* what) {
    const engine::GameObject* at = spawnPoint.get();
    if (!what || !at) return;
    what->transform().setPositionAndRotation(at->transform().position(), at->transform().rotation());
}

// The operation must be a name registered in reflect(). DefeatAd() and CharactorRespan() both
// clear Onetime, which lets the next fall arm an ad again.
void waterFail::armRespawnAd(const char* operation) {
    if (Onetime) return;
    invoke(operation, 3.0f);
    Onetime = true;
}

void waterFail::showInterstitial() {
    if (AdsManager* ads = Handler.get()) ads->ShowInterstitialWithLoading();
}

void waterFail::onTriggerEnter(engine::Collider& other) {
    if (other.isTrigger()) return;  // boarding and marker zones are not what fell in
    OV_GameController* gc = OV_GameController::instance();
    const bool driving = driven::vehicle() != nullptr;
    // This test must come before the next one, which checks the same tag and would otherwise treat
    // a parked vehicle as the player's defeat.
    if (tagged(other, "PlayerVehicle") && driving && entrant(other) != driven::object()) {
        // A parked vehicle pushed in is not the player's defeat: it just comes back.
        returnToShore(entrant(other));
        return;
    }
    if (tagged(other, "PlayerVehicle") && driving) {
        const OV_Mission* mission = OV_Mission::instance();
        if (mission && mission->IsMission) {
            // During a mission there is no panel and no ad: LevelTime is set to 1 and the car
            // returns one second later.
            if (gc) gc->LevelTime = 1.0f;
            invoke("RespawnCar", 1.0f);
            return;
        }
        showDefeat();
        RespawnCar();
        armRespawnAd("DefeatAd");
        AuctionHouseOff();
        return;
    }
    // Applies only on foot; while a vehicle is driven, a collider tagged as the player is not
    // taken for a drowned character.
    if (tagged(other, "Player") && !driving) {
        showDefeat();
        if (gc) sendToSpawn(gc->TPSCharacter.get());
        armRespawnAd("CharactorRespan");
        AuctionHouseOff();
        return;
    }
    if (!gc) return;
    // The controller names the machine to bring back, which need not be the object that touched
    // the water.
    engine::GameObject* rescued = nullptr;
    if (tagged(other, "Helicopter")) {
        rescued = gc->HelicopterModel.get();
    } else if (tagged(other, "MotorCycle")) {
        rescued = gc->CurrentActiveBike.get();
    } else if (tagged(other, "HoverdBoard")) {
        rescued = gc->CurrentActiveHoverdBoard.get();
    } else {
        return;
    }
    showDefeat();
    // A machine nobody rides still comes back, so the lake never swallows it for good.
    sendToSpawn(rescued ? rescued : entrant(other));
    armRespawnAd("CharactorRespan");
}

// Tells the caller whether the car was really moved. Without a controller, a car or a usable
// respawn point it stays where it is and the result is false.
bool waterFail::returnToShore(engine::GameObject* car) const {
    const OV_GameController* gc = OV_GameController::instance();
    if (!car || !gc) return false;
    // Measured from where the car lies now, so this has to happen before it is moved.
    engine::GameObject* to = nearest(gc->RespawnPositions, car->transform().position());
    if (!to) return false;
    car->transform().setPositionAndRotation(to->transform().position(), to->transform().rotation());
    return true;
}

void waterFail::RespawnCar() {
    engine::GameObject* car = driven::object();
    if (!returnToShore(car)) return;
    // A kinematic body is not moved by forces, which holds the car at its new place until
    // WastedDeActivate() runs a second later.
    setKinematic(car, true);
    invoke("WastedDeActivate", 1.0f);
}

// The driven object is looked up again when the delay is over; setKinematic() accepts null if
// there is none by then.
void waterFail::WastedDeActivate() { setKinematic(driven::object(), false); }

void waterFail::DefeatAd() {
    if (Defeat_panel) Defeat_panel->setActive(false);
    showInterstitial();
    Onetime = false;
    // Releases the car here as well, so it is not left frozen once the panel is gone.
    setKinematic(driven::object(), false);
}

// The counterpart of DefeatAd() for the character and the machines, which were never made
// kinematic and need no release.
void waterFail::CharactorRespan() {
    if (Defeat_panel) Defeat_panel->setActive(false);
    showInterstitial();
    Onetime = false;
}

// The controller and the mission are checked separately, so the absence of one does not stop the
// other's part.
void waterFail::AuctionHouseOff() {
    if (const OV_GameController* gc = OV_GameController::instance(); gc && gc->AuctionHouse) {
        gc->AuctionHouse->setActive(false);
    }
    if (OV_Mission* mission = OV_Mission::instance()) {
        if (mission->AuctionModeBtn) mission->AuctionModeBtn->interactable = true;
        mission->BackFromAuction();
    }
}

void waterFail::reflect(engine::TypeBuilder<waterFail>& b) {
    b.field("Onetime", &waterFail::Onetime)
        .field("spawnPoint", &waterFail::spawnPoint)
        .field("Defeat_panel", &waterFail::Defeat_panel)
        .op("RespawnCar", &waterFail::RespawnCar)
        .op("WastedDeActivate", &waterFail::WastedDeActivate)
        .op("DefeatAd", &waterFail::DefeatAd)
        .op("CharactorRespan", &waterFail::CharactorRespan)
        .op("AuctionHouseOff", &waterFail::AuctionHouseOff);
}

}  // namespace game

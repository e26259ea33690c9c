/*
 * Turns an arrival at the trigger into one timed sequence that ends by switching the auction on.
 * onTriggerEnter filters who arrived, sets arriving_ and starts arrival(), which does its work
 * between waits. The truck, the character and the cameras change while the transition panel is up.
 * The truck stays frozen when the sequence is over; ItemPricingManager::truckReadyToDrive later
 * gives it back its box and its physics.
 */
#include "game/bidding/EnterForBidding.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/media/Animator.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/OptionalParts.h"
#include "engine/vehicles/VehicleController.h"
#include "engine/vehicles/VehicleSceneManager.h"
#include "engine/world/minimap/MinimapSystem.h"
#include "game/flow/OV_GameController.h"
#include "game/services/Narration.h"
#include "game/vehicles/TruckStatsVehicle.h"

namespace game {

namespace {
// Parks a vehicle still: the drag holds it and its box no longer bumps into the garage.
// The box is also what it stands on, so until the box comes back the body is held where
// it is; otherwise the parked truck sinks through the street with the cargo on board.
void holdStill(engine::GameObject* vehicle) {
    // An arrival can come without a known truck, so null is accepted here and in moveTo.
    if (!vehicle) return;
    if (auto* body = vehicle->getComponent<engine::Rigidbody>()) {
        body->setDrag(5.0f);
        body->setIsKinematic(true);
    }
    if (auto* box = vehicle->getComponent<engine::BoxCollider>()) box->setEnabled(false);
}

// Position and rotation are read from the place before the object moves, then written to the
// transform and to the physics body so that the two agree. Clearing both velocities keeps the
// object from carrying its old motion into the new spot. If either object is missing, nothing
// moves.
void moveTo(engine::GameObject* o, const engine::GameObject* place) {
    if (!o || !place) return;
    const glm::vec3 p = place->transform().position();
    const glm::quat r = place->transform().rotation();
    o->transform().setPositionAndRotation(p, r);
    if (auto* body = o->getComponent<engine::Rigidbody>()) {
        body->setPosition(p);
        body->setRotation(r);
        body->setVelocity(glm::vec3(0.0f));
        body->setAngularVelocity(glm::vec3(0.0f));
    }
}
}  // namespace

void EnterForBidding::start() { invoke("AddMiniItem", 1.0f); }

void EnterForBidding::AddMiniItem() {
    if (ThisBiddingObject) engine::MinimapSystem::current().setHighlighted(ThisBiddingObject.get(), true);
}

// Searches from the root of the hierarchy, so one zone's flag blocks its sibling zones as well as
// itself. Nothing sets arriving_ back to false, which makes the block last as long as the zone
// exists.
bool EnterForBidding::layoutArriving() const {
    for (const auto* zone : gameObject()->root()->getComponentsInChildren<EnterForBidding>(true)) {
        if (zone->arriving_) return true;
    }
    return false;
}

void EnterForBidding::onTriggerEnter(engine::Collider& other) {
    const engine::GameObject* who = other.gameObject();
    // Only the player's vehicle and the player on foot count; any other collider leaves the zone
    // unused.
    const bool byTruck = who->compareTag("PlayerVehicle");
    if (!byTruck && !who->compareTag("Player")) return;
    // The character leaving the truck, or a second zone of the same layout, must not
    // start the sequence again while it runs.
    if (layoutArriving()) return;
    // Set before the routine starts, so a further trigger event already finds the layout busy.
    arriving_ = true;
    OV_GameController* gc = OV_GameController::instance();
    if (gc) gc->EnterForBiddingBool = true;
    startRoutine(arrival(byTruck));
    if (gc) {
        engine::setShown(gc->MobileBtn, false);
        engine::setShown(gc->InstructionPanel, false);
        if (gc->Route) gc->Route->stopAndHide();
    }
}

// Timeline from the trigger: objects move at 1.05 seconds, the panel lifts at 2.05, the invitation
// is spoken at 7.05, the panel returns at 13.05 and the auction is switched on at 14.1. The
// controller is looked up again after a wait before it is used, and each use copes with its
// absence.
engine::Routine EnterForBidding::arrival(bool byTruck) {
    OV_GameController* gc = OV_GameController::instance();
    if (gc) engine::setShown(gc->TransitionPanel, true);
    engine::VehicleController* active = engine::VehicleSceneManager::current().activePlayerVehicle();
    // By truck, the vehicle being driven is the one to park; on foot, it is the truck the player
    // last used. Either can be null.
    engine::ObjRef truck = byTruck ? engine::ObjRef(active ? active->gameObject() : nullptr)
                                   : (gc ? gc->LastActivePlayerTruck : engine::ObjRef());
    holdStill(truck);
    // On foot, the truck's enter zone is turned off too; truckReadyToDrive turns it on again once
    // the items are loaded.
    if (!byTruck && truck) {
        if (const auto* stats = truck->getComponent<TruckStatsVehicle>(); stats && stats->TPSEnterZone) {
            stats->TPSEnterZone->setActive(false);
        }
    }
    co_await engine::WaitSeconds(1.05f);

    gc = OV_GameController::instance();
    moveTo(truck, TruckTransform);
    if (byTruck && gc) gc->ExitAfterAd();
    engine::setShown(BiddingObject, false);
    engine::setShown(OtherParticle, false);
    if (gc) {
        // Placed after ExitAfterAd, so the character ends up at TPSTransform wherever that call
        // left it.
        moveTo(gc->TPSCharacter, TPSTransform);
        if (gc->Route) gc->Route->setDestination(gc->TPSCharacter);
        engine::setShown(gc->TpsCanvas, false);
        const auto door = static_cast<size_t>(doorNumberForOpen);
        // The sign is tested as well as the upper bound. With three doors, numbers 0 to 2 open
        // one, while -1 or 3 opens none and the sequence goes on.
        if (doorNumberForOpen >= 0 && door < gc->BidPointDoors.size() && gc->BidPointDoors[door]) {
            if (auto* anim = gc->BidPointDoors[door]->getComponent<engine::Animator>()) anim->setBool("OpenOne", true);
        }
    }
    // The new camera is switched on before the old one goes off, so there is no moment with
    // neither; the change to BiddingCamera below keeps the same order.
    engine::setShown(Camera, true);
    if (gc) {
        engine::setShown(gc->TpsCam, false);
        engine::setShown(gc->TPSCharacter, false);
    }
    co_await engine::WaitSeconds(1.0f);

    gc = OV_GameController::instance();
    if (gc) engine::setShown(gc->TransitionPanel, false);
    co_await engine::WaitSeconds(5.0f);

    Narration::sayFemale(Narration::kAuctioneer,
                         "Check out all the objects for bidding, make your offer, and win the auction!");
    co_await engine::WaitSeconds(6.0f);

    gc = OV_GameController::instance();
    if (gc) engine::setShown(gc->TransitionPanel, true);
    co_await engine::WaitSeconds(1.05f);

    engine::setShown(BiddingCamera, true);
    engine::setShown(Camera, false);
    // The auction's start hides this zone, which ends this routine here.
    engine::setShown(BiddingManager, true);
    // Reached only if the zone is still active after the auction was switched on; in that case the
    // panel is lifted here.
    co_await engine::WaitSeconds(1.05f);

    gc = OV_GameController::instance();
    if (gc) engine::setShown(gc->TransitionPanel, false);
}

// AddMiniItem is registered under the same name that start() passes to invoke, so a rename has to
// change both.
void EnterForBidding::reflect(engine::TypeBuilder<EnterForBidding>& b) {
    b.field("Camera", &EnterForBidding::Camera)
        .field("BiddingCamera", &EnterForBidding::BiddingCamera)
        .field("BiddingManager", &EnterForBidding::BiddingManager)
        .field("BiddingObject", &EnterForBidding::BiddingObject)
        .field("ThisBiddingObject", &EnterForBidding::ThisBiddingObject)
        .field("doorNumberForOpen", &EnterForBidding::doorNumberForOpen)
        .field("TPSTransform", &EnterForBidding::TPSTransform)
        .field("TruckTransform", &EnterForBidding::TruckTransform)
        .field("OtherParticle", &EnterForBidding::OtherParticle)
        .readOnly("arriving", &EnterForBidding::arriving)
        .op("AddMiniItem", &EnterForBidding::AddMiniItem);
}

}  // namespace game

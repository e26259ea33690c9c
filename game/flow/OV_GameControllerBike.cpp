// Riding the motorbike.
#include "game/flow/OV_GameController.h"

#include "engine/vehicles/MotorbikeController.h"
#include "game/flow/GameControllerLinks.h"
#include "engine/core/Shown.h"
#include "game/flow/GameControllerViews.h"
#include "game/flow/RideViews.h"
#include "game/services/Analytics.h"

namespace game {

// Moves the player between walking and riding a motorbike. Entering takes the bike found at the
// character, switches the views and controls to it and keeps it in CurrentActiveBike, which the
// exit methods read. ExitFromMotorCycle checks the speed first and either hands over to
// ExitFromMotorCycleAfterAd or shows a warning for a second.
void OV_GameController::EnterInMotorCycle() {
    const gclinks::BodyParts parts = gclinks::standingAt(gclinks::Body::Motorbike);
    if (parts.body) {
        engine::setShown(RccCanvas, false);
        engine::setShown(Rcc_cam, false);
        gcrides::showRide(*this, gcrides::viewOf(gclinks::Body::Motorbike));
        CurrentActiveBike.reset(parts.body);
        if (auto* bike = parts.body->getComponent<engine::MotorbikeController>()) bike->setCanControl(true);
        gclinks::setBikeRider(parts.body, true);
        gclinks::showBikeEntryZone(parts.body, false);
        gclinks::setActiveBike(parts.body);
        gclinks::hideEnterButton(gclinks::Body::Motorbike);
        DeActiveChar();
        gcviews::setMarkers(BikeCamMini.get(), BikeCamMini.get());
        gcviews::setRouteStart(*this, parts.body);
        gclinks::hideEnterButtons();
    }
    // Reached with or without a bike found, unlike the switch above.
    ShowIntAd();
    Analytics::LogEvent("GP_Bike_Enter_Free_Btn");
}

void OV_GameController::ExitFromMotorCycle() {
    engine::GameObject* bikeObject = CurrentActiveBike.get();
    auto* bike = bikeObject ? bikeObject->getComponent<engine::MotorbikeController>() : nullptr;
    // With no current bike, or one without a controller, the speed counts as 0 and the exit goes
    // ahead.
    const float speed = bike ? bike->speed() : 0.0f;
    // The limit itself still lets the player off: 10.0 exits, 10.5 brings up the warning.
    if (speed <= 10.0f) {
        ExitFromMotorCycleAfterAd();
    } else if (!engine::shownSelf(BikeSpeedExit)) {
        engine::setShown(BikeSpeedExit, true);
        // Scheduled only when the warning was hidden, so repeated presses neither queue more calls
        // nor prolong it.
        invoke("OffMesgBike", 1.0f);
    }
    Analytics::LogEvent("GP_Bike_Exit_Btn");
}

void OV_GameController::OffMesgBike() { engine::setShown(BikeSpeedExit, false); }

void OV_GameController::ExitFromMotorCycleAfterAd() {
    // The object and its parts are fetched before CurrentActiveBike is cleared; the steps after
    // that rely on these local copies.
    engine::GameObject* bikeObject = CurrentActiveBike.get();
    const gclinks::BodyParts parts = gclinks::partsOf(bikeObject);
    gclinks::setBikeRider(bikeObject, false);
    CurrentActiveBike.reset();
    engine::setShown(RccCanvas, false);
    engine::setShown(Rcc_cam, false);
    gcrides::showOnFoot(*this, gcrides::viewOf(gclinks::Body::Motorbike));
    if (bikeObject) {
        if (auto* bike = bikeObject->getComponent<engine::MotorbikeController>()) bike->setCanControl(false);
        gclinks::showBikeEntryZone(bikeObject, true);
    }
    // A bike without a first exit point puts the character at the bike itself.
    gcviews::placeCharacter(*this, parts.exits[0] ? parts.exits[0] : bikeObject);
    gcrides::followCharacter(*this);
    Analytics::LogEvent("Bike_Exit");
}

// Needs CurrentActiveBike still set, so it has an exit point to use only before
// ExitFromMotorCycleAfterAd clears that field.
void OV_GameController::ActiveCharFromBike() {
    gcviews::placeCharacter(*this, gclinks::partsOf(CurrentActiveBike.get()).exits[0]);
}

}  // namespace game

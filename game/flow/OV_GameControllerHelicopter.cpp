// Flying the helicopter. A helicopter left standing returns to its start place after
// 15 s, unless the player boards it again first.
#include "game/flow/OV_GameController.h"

#include "engine/media/AudioSource.h"
#include "engine/physics/Rigidbody.h"
#include "engine/vehicles/HelicopterController.h"
#include "engine/vehicles/HelicopterInput.h"
#include "engine/vehicles/HelicopterRotor.h"
#include "game/flow/GameControllerLinks.h"
#include "engine/core/Shown.h"
#include "game/flow/GameControllerViews.h"
#include "game/flow/RideViews.h"
#include "game/services/Analytics.h"

namespace game {

namespace {

// Gives null both for a missing model and for a model without the component, so callers need one
// check for either case.
engine::HelicopterController* flightOf(const engine::ObjRef& model) {
    return model ? model->getComponent<engine::HelicopterController>() : nullptr;
}

void setRotor(const engine::ObjRef& rotor, bool on) {
    if (!rotor) return;
    if (auto* r = rotor->getComponent<engine::HelicopterRotor>()) r->setEnabled(on);
}

// A model can carry several audio sources, and all those found on it are switched together.
void setAudio(const engine::ObjRef& model, bool on) {
    if (!model) return;
    for (auto* source : model->getComponents<engine::AudioSource>()) source->setEnabled(on);
}

}  // namespace

// Boarding first cancels the pending return, so a helicopter boarded within the 15 seconds is not
// pulled back to its start place. The rest is the mirror image of ExitFromHelicopterAfterAd:
// flight control, rotors and sound go on, and the character is put away.
void OV_GameController::EnterInHelicopter() {
    cancelInvoke("HeliTransAfterExit");
    const gclinks::BodyParts parts = gclinks::standingAt(gclinks::Body::Helicopter);
    gcrides::showRide(*this, gcrides::viewOf(gclinks::Body::Helicopter));
    if (HeliMobileController) {
        if (auto* input = HeliMobileController->getComponent<engine::HelicopterInput>()) input->setEnabled(true);
    }
    if (auto* flight = flightOf(HelicopterModel)) flight->setEnabled(true);
    gcrides::setRidden(parts, true);
    setRotor(HelicopterRotorFan, true);
    setRotor(HelicopterRotorFanBack, true);
    DeActiveChar();
    gcviews::setMarkers(HelicopterCamera.get(), HelicopterModel.get());
    gcviews::setRouteStart(*this, HelicopterModel.get());
    setAudio(HelicopterModel, true);
    if (HelicopterModel) {
        // HeliTransAfterExit leaves the body kinematic. Without this line a helicopter that had
        // been returned would not answer to forces on its next flight.
        if (auto* body = HelicopterModel->getComponent<engine::Rigidbody>()) body->setIsKinematic(false);
    }
    engine::setShown(HelicopterExitBtn, true);
    gclinks::hideEnterButtons();

    ShowIntAd();
    Analytics::LogEvent("GP_Helicopter_Enter_Btn");
}

// The player can step out only on the ground; in the air the press just shows a warning for four
// seconds. A helicopter without a flight controller counts as landed, so a missing component
// cannot keep the player inside.
void OV_GameController::ExitFromHelicopter() {
    engine::HelicopterController* flight = flightOf(HelicopterModel);
    if (!flight || flight->isOnGround()) {
        ExitFromHelicopterAfterAd();
        ShowIntAd();
    } else {
        engine::setShown(HeliExitWarning, true);
        invoke("HeliExitTextFalse", 4.0f);
    }
    Analytics::LogEvent("GP_Helicopter_Exit_Btn");
}

void OV_GameController::HeliExitTextFalse() { engine::setShown(HeliExitWarning, false); }

// Switches off control, rotors and sound before the character is placed beside the helicopter. The
// body is not made kinematic here, so physics still acts on the helicopter until
// HeliTransAfterExit runs.
void OV_GameController::ExitFromHelicopterAfterAd() {
    const gclinks::BodyParts parts = gclinks::partsOf(HelicopterModel.get());
    gcrides::showOnFoot(*this, gcrides::viewOf(gclinks::Body::Helicopter));
    if (HelicopterRaceValue) HelicopterRaceValue->setValue(0.0f);
    if (auto* flight = flightOf(HelicopterModel)) flight->setEnabled(false);
    setRotor(HelicopterRotorFan, false);
    setRotor(HelicopterRotorFanBack, false);
    setAudio(HelicopterModel, false);
    ActiveCharFromHeli();
    gcrides::setRidden(parts, false);
    gcrides::followCharacter(*this);
    invoke("HeliTransAfterExit", 15.0f);
}

void OV_GameController::ActiveCharFromHeli() {
    const gclinks::BodyParts parts = gclinks::partsOf(HelicopterModel.get());
    // The first exit point is preferred; a model without one puts the character at its own
    // position.
    gcviews::placeCharacter(*this, parts.exits[0] ? parts.exits[0] : HelicopterModel.get());
}

// Checks InHelicopter again as a second guard besides the cancelled invoke. The body is made
// kinematic before the move, so it stays fixed at the start place until EnterInHelicopter releases
// it. With no start position set, it is fixed where it stands.
void OV_GameController::HeliTransAfterExit() {
    if (InHelicopter || !HelicopterModel) return;
    if (auto* body = HelicopterModel->getComponent<engine::Rigidbody>()) body->setIsKinematic(true);
    if (HelicopterStartPosition) {
        const auto& start = HelicopterStartPosition->transform();
        HelicopterModel->transform().setPositionAndRotation(start.position(), start.rotation());
    }
}

}  // namespace game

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
#include "game/services/Analytics.h"

namespace game {

namespace {

engine::HelicopterController* flightOf(const engine::ObjRef& model) {
    return model ? model->getComponent<engine::HelicopterController>() : nullptr;
}

void setRotor(const engine::ObjRef& rotor, bool on) {
    if (!rotor) return;
    if (auto* r = rotor->getComponent<engine::HelicopterRotor>()) r->setEnabled(on);
}

void setAudio(const engine::ObjRef& model, bool on) {
    if (!model) return;
    for (auto* source : model->getComponents<engine::AudioSource>()) source->setEnabled(on);
}

}  // namespace

void OV_GameController::EnterInHelicopter() {
    cancelInvoke("HeliTransAfterExit");
    const gclinks::BodyParts parts = gclinks::standingAt(gclinks::Body::Helicopter);
    gcviews::setTrafficCamera(*this, HelicopterCamera.get());
    engine::setShown(HelicopterCanvas, true);
    engine::setShown(HelicopterCameraMain, true);
    engine::setShown(TpsCam, false);
    engine::setShown(TpsCanvas, false);
    InHelicopter = true;
    if (HeliMobileController) {
        if (auto* input = HeliMobileController->getComponent<engine::HelicopterInput>()) input->setEnabled(true);
    }
    if (auto* flight = flightOf(HelicopterModel)) flight->setEnabled(true);
    for (engine::Component* c : parts.controls) {
        if (c) c->setEnabled(true);
    }
    setRotor(HelicopterRotorFan, true);
    setRotor(HelicopterRotorFanBack, true);
    if (parts.entryZone) parts.entryZone->setActive(false);
    gcviews::showMinimap(HeliMinimap);
    DeActiveChar();
    gcviews::setMarkers(HelicopterCamera.get(), HelicopterModel.get());
    gcviews::setRouteStart(*this, HelicopterModel.get());
    setAudio(HelicopterModel, true);
    if (HelicopterModel) {
        if (auto* body = HelicopterModel->getComponent<engine::Rigidbody>()) body->setIsKinematic(false);
    }
    engine::setShown(HelicopterExitBtn, true);
    gclinks::hideEnterButtons();

    ShowIntAd();
    Analytics::LogEvent("GP_Helicopter_Enter_Btn");
}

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

void OV_GameController::ExitFromHelicopterAfterAd() {
    const gclinks::BodyParts parts = gclinks::partsOf(HelicopterModel.get());
    gcviews::setTrafficCamera(*this, TpsCamForHud.get());
    engine::setShown(HelicopterCanvas, false);
    engine::setShown(HelicopterCameraMain, false);
    engine::setShown(TpsCam, true);
    engine::setShown(TpsCanvas, true);
    InHelicopter = false;
    if (HelicopterRaceValue) HelicopterRaceValue->setValue(0.0f);
    if (auto* flight = flightOf(HelicopterModel)) flight->setEnabled(false);
    for (engine::Component* c : parts.controls) {
        if (c) c->setEnabled(false);
    }
    setRotor(HelicopterRotorFan, false);
    setRotor(HelicopterRotorFanBack, false);
    setAudio(HelicopterModel, false);
    ActiveCharFromHeli();
    if (parts.entryZone) parts.entryZone->setActive(true);
    gcviews::showMinimap(TpsMinimap);
    gcviews::setMarkers(nullptr, TPSCharacter.get());
    gcviews::setRouteStart(*this, TPSCharacter.get());
    invoke("HeliTransAfterExit", 15.0f);
}

void OV_GameController::ActiveCharFromHeli() {
    const gclinks::BodyParts parts = gclinks::partsOf(HelicopterModel.get());
    gcviews::placeCharacter(*this, parts.exits[0] ? parts.exits[0] : HelicopterModel.get());
}

void OV_GameController::HeliTransAfterExit() {
    if (InHelicopter || !HelicopterModel) return;
    if (auto* body = HelicopterModel->getComponent<engine::Rigidbody>()) body->setIsKinematic(true);
    if (HelicopterStartPosition) {
        const auto& start = HelicopterStartPosition->transform();
        HelicopterModel->transform().setPositionAndRotation(start.position(), start.rotation());
    }
}

}  // namespace game

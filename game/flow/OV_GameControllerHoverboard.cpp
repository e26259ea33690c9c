// Riding the hoverboard.
#include "game/flow/OV_GameController.h"

#include "engine/physics/Rigidbody.h"
#include "engine/vehicles/HoverController.h"
#include "game/flow/GameControllerLinks.h"
#include "engine/core/Shown.h"
#include "game/flow/GameControllerViews.h"
#include "game/flow/RideViews.h"
#include "game/flow/OV_SoundManager.h"
#include "game/services/Analytics.h"

namespace game {

namespace {
// The two settings have to change together: the hover controller needs a body that answers to
// forces, and a parked board should neither hover nor be pushed about. Riding therefore means
// non-kinematic with the controller on, and parked means the reverse.
void setHoverPhysics(engine::GameObject* board, bool riding) {
    if (!board) return;
    if (auto* body = board->getComponent<engine::Rigidbody>()) body->setIsKinematic(!riding);
    if (auto* hover = board->getComponent<engine::HoverController>()) hover->setEnabled(riding);
}
}  // namespace

void OV_GameController::EnterInHoverdBoard() {
    const gclinks::BodyParts parts = gclinks::standingAt(gclinks::Body::Hoverboard);
    // Without a board to stand on, the whole switch to riding is skipped, yet the ad and the
    // sounds below still run.
    if (parts.body) {
        gcrides::showRide(*this, gcrides::viewOf(gclinks::Body::Hoverboard));
        DeActiveChar();
        if (parts.engineSound) parts.engineSound->setActive(true);
        gcrides::setRidden(parts, true);
        setHoverPhysics(parts.body, true);
        gclinks::hideEnterButton(gclinks::Body::Hoverboard);
        gcviews::setMarkers(HoverdBoardCamera.get(), parts.body);
        // The route starts from the main hoverboard camera, while the markers follow the board
        // itself.
        gcviews::setRouteStart(*this, HoverdBoardCameraMain.get());
        // Only the first driver figure is shown, whereas leaving the board hides every one in the
        // list.
        if (!parts.drivers.empty() && parts.drivers.front()) parts.drivers.front()->setActive(true);
        // ExitFromHoverdBoard and hoverdBoardJump find the board through this reference, so it has
        // to be set on boarding. Leaving the board does not clear it.
        CurrentActiveHoverdBoard.reset(parts.body);
        gclinks::hideEnterButtons();
        Analytics::LogEvent("GC_Enter_On_HoverdBoard_Free");
    }
    ShowIntAd();
    playBtnSound();
    if (OV_SoundManager* sound = OV_SoundManager::instance()) sound->playMainMenuSound();
}

void OV_GameController::ExitFromHoverdBoard() {
    engine::GameObject* board = CurrentActiveHoverdBoard.get();
    auto* hover = board ? board->getComponent<engine::HoverController>() : nullptr;
    const float speed = hover ? hover->currentSpeed() : 0.0f;
    // The rider can get off at a speed of 10 or less: 10 passes, 10.5 brings up the message
    // instead. A missing board or controller reads as speed 0, so the exit goes through. While the
    // message is already showing, further presses do not schedule another OffMesg.
    if (speed <= 10.0f) {
        ExitFromHoverdBoardAfterAd();
        ShowIntAd();
    } else if (!engine::shownSelf(CarSpeedExit)) {
        engine::setShown(CarSpeedExit, true);
        invoke("OffMesg", 1.0f);
    }
    playBtnSound();
    Analytics::LogEvent("GC_Truck_Exit_Free");
}

// Undoes what boarding switched on, working from the stored board. The board is made kinematic
// before the character is placed, so it does not coast away from the spot where the character
// steps off.
void OV_GameController::ExitFromHoverdBoardAfterAd() {
    engine::GameObject* board = CurrentActiveHoverdBoard.get();
    const gclinks::BodyParts parts = gclinks::partsOf(board);
    gcrides::showOnFoot(*this, gcrides::viewOf(gclinks::Body::Hoverboard));
    for (engine::GameObject* driver : parts.drivers) {
        if (driver) driver->setActive(false);
    }
    if (parts.engineSound) parts.engineSound->setActive(false);
    gcrides::setRidden(parts, false);
    setHoverPhysics(board, false);
    ActiveCharFromHoverBoard();
    gcrides::followCharacter(*this);
}

void OV_GameController::ActiveCharFromHoverBoard() {
    engine::GameObject* board = CurrentActiveHoverdBoard.get();
    const gclinks::BodyParts parts = gclinks::partsOf(board);
    // Without an exit point the character is placed at the board's own position.
    gcviews::placeCharacter(*this, parts.exits[0] ? parts.exits[0] : board);
    if (parts.entryZone) parts.entryZone->setActive(true);
}

}  // namespace game

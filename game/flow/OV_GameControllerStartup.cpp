// Start-up, the per-frame clock and speed bar, and the controller's publication.
#include "game/flow/OV_GameController.h"

#include "engine/core/Runtime.h"
#include "engine/platform/Device.h"
#include "engine/store/Prefs.h"
#include "engine/vehicles/VehicleController.h"
#include "engine/vehicles/VehicleSceneManager.h"
#include "engine/world/minimap/MinimapSystem.h"
#include "game/flow/GameControllerLinks.h"
#include "game/flow/GameControllerRules.h"
#include "engine/core/Shown.h"
#include "game/flow/GameControllerViews.h"
#include "game/flow/OV_SoundManager.h"
#include "game/flow/StoreKeys.h"
#include "game/services/AdsManager.h"
#include "game/services/InstanceSlot.h"

namespace game {

OV_GameController* OV_GameController::instance() { return InstanceSlot<OV_GameController>::get(); }

AdsManager* OV_GameController::adsManager() const { return Handler.get(); }

// The newest controller to awake replaces whatever the slot held, so instance() follows the latest
// one.
void OV_GameController::awake() { InstanceSlot<OV_GameController>::current().instance.reset(this); }

void OV_GameController::onDestroy() {
    auto& slot = InstanceSlot<OV_GameController>::current();
    // Cleared only while the slot still points here: if a newer controller has already taken it,
    // destroying this one must not unpublish the newer one.
    if (slot.instance.get() == this) slot.instance.reset();
}

void OV_GameController::start() {
    engine::setShown(Environment, true);
    if (isTimerEnabled) MissionTimmer();

    if (std::tm now = engine::Runtime::current().clock().localTime(); dateText) {
        dateText->setText(gcrules::dateText(now));
    }
    refreshClock();

    // The field's present value serves as the default, so with nothing stored the count stays as
    // it was.
    AuctionCountInt = engine::Prefs::getInt(keys::count, AuctionCountInt);
    if (AuctionCount) AuctionCount->setText(gcrules::auctionCountText(AuctionCountInt));

    xp = keys::read(keys::xp);
    const std::string name = engine::Prefs::getString(keys::userName, "PLAYER");
    if (userName1) userName1->setText(name);
    if (userName2) userName2->setText(name);

    Handler.reset(AdsManager::Instance());
    if (OV_SoundManager* sound = OV_SoundManager::instance()) sound->playGamePlaySound();

    // The player starts on foot; until a switch, the map shows the character's view.
    if (!engine::MinimapSystem::current().shownCamera()) gcviews::showMinimap(TpsMinimap);

    // Delayed by 0.2 seconds, so the stored mode is acted on after start() has finished rather
    // than in the middle of it.
    invoke("checkModeStats", 0.2f);
    engine::Runtime::current().service<engine::Device>().setKeepScreenAwake(true);

    if (keys::read(keys::cutSceneStart) == 0) {
        // Stored at once, so closing the app during the intro never plays it again.
        introRunning_ = true;
        startRoutine(introCutScene());
        keys::write(keys::cutSceneStart, 1);
    }
    // Every start-up until it has opened once: leaving earlier postpones it.
    if (keys::read(keys::rateUs) == 0) invoke("RateUsPanelOpen", 30.0f);
}

void OV_GameController::update() {
    updateSpeedBar();
    refreshClock();
}

void OV_GameController::refreshClock() {
    if (timeText) timeText->setText(gcrules::clockText(engine::Runtime::current().clock().localTime()));
}

// Runs every frame from update(). On foot, without an active vehicle or without a bar it returns
// early, leaving the last fill, colour and text in place; the text is therefore refreshed only
// when the bar exists too.
void OV_GameController::updateSpeedBar() {
    if (!inCar) return;
    engine::VehicleController* vehicle = engine::VehicleSceneManager::current().activePlayerVehicle();
    if (!vehicle || !TruckSpeedBar) return;
    const float v = vehicle->speed();
    TruckSpeedBar->setFillAmount(gcrules::speedBarFill(v));
    TruckSpeedBar->color = gcrules::speedBarColor(v, TruckSpeedBar->color);
    if (TruckSpeedText) TruckSpeedText->setText(gcrules::speedReadout(v));
}

// Reads the mode that OV_LevelSelection::playMode() stored. Choices 1 and 2 arrive as themselves
// and choice 3 arrives as 2, so it gets the auction button as well; choice 4 is stored as 4 and
// returns here with nothing changed.
void OV_GameController::checkModeStats() {
    const int32_t mode = keys::read(keys::mode);
    if (mode != 1 && mode != 2) return;
    gclinks::startAuctionCountdown();
    engine::setAllShown(playersOpenWorld, true);
    if (mode == 2) engine::setShown(AuctionBtn, true);
}

}  // namespace game

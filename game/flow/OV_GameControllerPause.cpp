// The pause menu. Pausing is a time scale of 0, so the countdown and every timed step
// stand still with it.
#include "game/flow/OV_GameController.h"

#include "engine/core/Time.h"
#include "engine/core/Shown.h"
#include "game/services/Analytics.h"

namespace game {

namespace {
void openPauseMenu(OV_GameController& c, std::string_view event) {
    engine::setShown(c.Game_Elements.PauseMenu, true);
    c.ShowMB();
    engine::Time::setTimeScale(0.0f);
    c.playBtnSound();
    Analytics::LogEvent(event);
}
}  // namespace

void OV_GameController::gamePause() { openPauseMenu(*this, "GC_Game_Pause"); }

void OV_GameController::pause() { openPauseMenu(*this, "GC_Pause"); }

void OV_GameController::resume() {
    engine::Time::setTimeScale(1.0f);
    engine::setShown(Game_Elements.PauseMenu, false);
    ResumeBtnBoolAd();
    HideMB();
    playBtnSound();
    Analytics::LogEvent("GC_Game_Resume");
}

}  // namespace game

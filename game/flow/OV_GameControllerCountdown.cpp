// The level countdown: one tick a second of game time while a timed mission runs.
#include "game/flow/OV_GameController.h"

#include "game/flow/GameControllerRules.h"
#include "engine/core/Shown.h"
#include "game/ledger/MissionLedger.h"

namespace game {

void OV_GameController::MissionTimmer() {
    // A restart of the ticks replaces the running ones, so two never overlap.
    cancelInvoke("GameTimer");
    invokeRepeating("GameTimer", 0.0f, 1.0f);
}

void OV_GameController::MissionTimmerCancel() { cancelInvoke("GameTimer"); }

void OV_GameController::GameTimer() {
    if (TimerPaused) return;
    // A countdown that starts from a fraction of a second would step past zero and
    // never fail, so reaching zero from above is what ends it.
    const bool running = LevelTime > 0.0f;
    if (LevelTime >= 0.0f) LevelTime -= 1.0f;
    if (running && LevelTime < 0.0f) LevelTime = 0.0f;
    showCountdown();
    if (LevelTime > 0.0f && LevelTime <= 15.0f) {
        if (Game_Elements.Timer_txt) Game_Elements.Timer_txt->color = {1, 0, 0, 1};
        return;
    }
    if (running && LevelTime == 0.0f) {
        MissionLedger::Instance().end(MissionOutcome::Failed);
        engine::setShown(Game_Elements.levelFailedText, true);
        LevelFailedEvent.invoke(gameObject());
        startRoutine(failureSequence());
    }
}

void OV_GameController::showCountdown() {
    const auto s = static_cast<int32_t>(LevelTime);
    minutes = s / 60;
    seconds = s % 60;
    time = gcrules::countdownText(LevelTime);
    if (Game_Elements.Timer_txt) Game_Elements.Timer_txt->setText(time);
}

}  // namespace game

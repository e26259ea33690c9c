// The level-start operations a scene element calls: keep the current level's content,
// keep the chosen player and put it at the level's spawn point, show the objective.
#include "game/flow/OV_GameController.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/media/AudioListener.h"
#include "engine/physics/Rigidbody.h"
#include "game/flow/GameControllerShow.h"
#include "game/flow/OV_SaveData.h"
#include "game/flow/StoreKeys.h"

namespace game {

namespace {
// Turns the stored level number into a pointer into the list, so the result holds only as long as
// the vector isn't resized. The index starts at zero: with 5 levels, 4 is the last valid one, and
// 5 or any negative number logs a warning and gives null.
const Level_Data* currentLevel(const std::vector<Level_Data>& levels) {
    const int32_t i = OV_SaveData::Instance().CurrentLevel;
    if (i < 0 || i >= static_cast<int32_t>(levels.size())) {
        engine::log::warn("OV_GameController: level {} is not in the level list ({} levels)", i, levels.size());
        return nullptr;
    }
    return &levels[static_cast<size_t>(i)];
}
}  // namespace

// An invalid level number returns before anything is touched, so no level object gets destroyed by
// mistake.
void OV_GameController::ActiveLevel() {
    const Level_Data* level = currentLevel(levels);
    if (!level) return;
    auto& rt = engine::Runtime::current();
    for (const Level_Data& other : levels) {
        // Two entries may share one LevelObject. Comparing entry addresses alone would let the
        // other entry destroy the object the current level still needs.
        if (&other == level || !other.LevelObject || other.LevelObject == level->LevelObject) continue;
        rt.destroy(other.LevelObject.get());
    }
    gcshow::set(level->LevelObject, true);
    // A time-based level leaves isTimerEnabled as it was; start() reads that flag to decide
    // whether to run MissionTimmer.
    if (!level->isTimeBased) {
        isTimerEnabled = false;
        gcshow::set(Game_Elements.Timer, false);
    }
    LevelTime = static_cast<float>(level->countdownSeconds());
    // Time scale is set explicitly, since a pause leaves it at 0 and the level would otherwise
    // stand still.
    engine::Time::setTimeScale(1.0f);
    rt.service<engine::AudioListener>().setPaused(false);
}

void OV_GameController::ActivePlayer() {
    const int32_t chosen = keys::read(keys::selectedPlayer);
    const Level_Data* level = currentLevel(levels);
    auto& rt = engine::Runtime::current();
    for (size_t i = 0; i < players.size(); ++i) {
        engine::GameObject* p = players[i].get();
        if (!p) continue;
        if (static_cast<int32_t>(i) == chosen) {
            // Without a valid level the chosen player is kept but stays where it is.
            if (level) SetPlayerPosition(p, level->SpawnPoint.get());
        } else {
            rt.destroy(p);
        }
    }
}

// An empty objective text means no panel at all.
void OV_GameController::activeLevelObjective() {
    const Level_Data* level = currentLevel(levels);
    if (!level || level->Objectives.empty()) return;
    gcshow::set(Game_Elements.objectivePanel, true);
    if (Game_Elements.objectiveText) Game_Elements.objectiveText->setText(level->Objectives);
    ShowMB();
}

void OV_GameController::SetPlayerPosition(engine::GameObject* Player, const engine::GameObject* Position) {
    if (!Player || !Position) return;
    Player->transform().setPositionAndRotation(Position->transform().position(), Position->transform().rotation());
    if (auto* body = Player->getComponent<engine::Rigidbody>()) {
        // Moving the transform doesn't stop the body; leftover speed or spin would carry the
        // player away from the spawn point.
        body->setVelocity(glm::vec3(0.0f));
        body->setAngularVelocity(glm::vec3(0.0f));
    }
}

}  // namespace game

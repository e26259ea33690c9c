/*
 * Finds the gameplay controller and has it set up the level, the player and the objective in turn;
 * with no controller it logs a warning and starts nothing.
 */
#include "game/flow/LevelStart.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/flow/OV_GameController.h"

namespace game {

void LevelStart::start() {
    OV_GameController* c = controller ? controller.get() : getComponent<OV_GameController>();
    if (!c) {
        engine::log::warn("LevelStart on '{}': no gameplay controller to start the level with", gameObject()->path());
        return;
    }
    c->ActiveLevel();
    c->ActivePlayer();
    c->activeLevelObjective();
}

void LevelStart::reflect(engine::TypeBuilder<LevelStart>& b) { b.field("controller", &LevelStart::controller); }

}  // namespace game

/*
 * Makes the gameplay controller, its two level events and LevelStart known to the engine's
 * component registry by name.
 */
#include "game/flow/OV_GameControllerTypes.h"

#include "engine/core/Registry.h"
#include "engine/ui/UiEvent.h"
#include "game/flow/LevelStart.h"
#include "game/flow/OV_GameController.h"

namespace game {

void registerGameControllerTypes() {
    // The flag lives as long as the program, so repeated calls return early and no type or event
    // is added twice.
    static bool done = false;
    if (done) return;
    done = true;
    auto& type = engine::Registry::instance().addComponent<OV_GameController>("OV_GameController");
    engine::addEventField(type, "LevelCompleteEvent", &OV_GameController::LevelCompleteEvent);
    engine::addEventField(type, "LevelFailedEvent", &OV_GameController::LevelFailedEvent);
    engine::Registry::instance().addComponent<LevelStart>("LevelStart");
}

}  // namespace game

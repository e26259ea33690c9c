/*
 * Waits ten seconds after start, then turns NextSceneIndex into a scene name and asks the runtime
 * to load that scene asynchronously.
 */
#include "game/services/GameInitializer.h"

#include <array>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace game {

namespace {
// The scenes by their number in the game's scene enumeration.
constexpr std::array<std::string_view, 5> kScenes{"OV_Splash", "OV_MainMenu", "OV_PlayerSelection", "OV_LevelSelection",
                                                  "OV_Gameplay"};
}  // namespace

void GameInitializer::start() { invoke("LoadScene", 10.0f); }

void GameInitializer::LoadScene() {
    // The index is a registered field and can hold any number, so it is checked before the cast to
    // size_t: 0 to 4 load a scene, while -1 or 5 only logs a warning.
    if (NextSceneIndex < 0 || NextSceneIndex >= static_cast<int32_t>(kScenes.size())) {
        engine::log::warn("GameInitializer: no scene number {}; staying in this scene", NextSceneIndex);
        return;
    }
    engine::Runtime::current().scenes().loadAsync(std::string(kScenes[static_cast<size_t>(NextSceneIndex)]));
}

void GameInitializer::reflect(engine::TypeBuilder<GameInitializer>& b) {
    b.field("NextSceneIndex", &GameInitializer::NextSceneIndex).op("LoadScene", &GameInitializer::LoadScene);
}

}  // namespace game

// Leaving the gameplay scene: next level, restart and main menu all go through the
// loading screen, which loads the target in the background.
#include "game/flow/OV_GameController.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "game/flow/GameControllerRules.h"
#include "game/flow/LoadScene.h"
#include "game/flow/OV_SaveData.h"
#include "game/flow/StoreKeys.h"
#include "game/ledger/MissionLedger.h"
#include "game/services/Analytics.h"

namespace game {

void OV_GameController::loadThroughLoadingScreen(const std::string& sceneName) {
    if (sceneName.empty()) {
        engine::log::warn("OV_GameController: no scene to load; staying in this one");
        return;
    }
    // A mission under way ends with the scene it was played in.
    MissionLedger::Instance().end(MissionOutcome::Left);
    LoadScene::SceneName() = sceneName;
    if (engine::GameObject* screen = Game_Elements.LoadingScreen.get()) {
        screen->setActive(true);
    } else {
        // Without a loading screen the scene still changes, at the end of the frame.
        engine::Runtime::current().scenes().requestLoad(sceneName);
    }
}

namespace {
std::string currentSceneName() {
    engine::Scene* scene = engine::Runtime::current().scenes().activeScene();
    return scene ? scene->name() : std::string();
}
}  // namespace

void OV_GameController::NextBtn() {
    HideMB();
    playBtnSound();
    OV_SaveData& save = OV_SaveData::Instance();
    if (auto next = gcrules::nextLevelIndex(save.CurrentLevel, save.Level(), playableLevels,
                                            engine::Runtime::current().random())) {
        save.CurrentLevel = *next;
    }
    loadThroughLoadingScreen(currentSceneName());
}

void OV_GameController::restart() {
    engine::Time::setTimeScale(1.0f);
    loadThroughLoadingScreen(currentSceneName());
    HideMB();
    ResumeBtnBoolAd();
    playBtnSound();
    Analytics::LogEvent("GC_GamePlay_Restart");
}

void OV_GameController::mainMenu() {
    engine::Time::setTimeScale(1.0f);
    ResumeBtnBoolAd();
    ShowMB();
    loadThroughLoadingScreen(sceneName(MainMenu));
    playBtnSound();
}

}  // namespace game

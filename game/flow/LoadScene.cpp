/*
 * Runs the loading screen from the shared scene name to the handover. Showing the screen's object
 * triggers onEnable, which resets the bar and starts the loading routine; that routine calls step
 * once a frame until the scene is released or the load ends in an error. The scene name must be
 * written before the object is shown, because the routine reads it at its start.
 */
#include "game/flow/LoadScene.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "game/services/AdsManager.h"

namespace game {

namespace {
struct SharedSceneName {
    std::string value;
};
}  // namespace

std::string& LoadScene::SceneName() { return engine::Runtime::current().service<SharedSceneName>().value; }

void LoadScene::showLoading(engine::GameObject* loadingScreen, Scenes target) {
    SceneName() = sceneName(target);
    if (loadingScreen) {
        loadingScreen->setActive(true);
        return;
    }
    engine::log::warn("no loading screen wired; loading '{}' directly", SceneName());
    engine::Runtime::current().scenes().requestLoad(SceneName());
}

void LoadScene::onEnable() {
    elapsedTime = 0.0f;
    Onetime = false;
    // Undoes a time scale left by earlier play, such as a paused game, so the screen runs at
    // normal speed.
    engine::Time::setTimeScale(1.0f);
    handler = AdsManager::Instance();
    startRoutine(loading());
    if (handler) handler->ShowMediumRect();
}

engine::Routine LoadScene::loading() {
    // Copied, so a later write to the shared name cannot change the target named in this load's
    // messages.
    const std::string target = SceneName();
    if (target.empty()) {
        engine::log::error("loading screen shown with no scene to load; write LoadScene.SceneName first");
        co_return;
    }
    std::shared_ptr<engine::AsyncSceneLoad> load = engine::Runtime::current().scenes().loadAsync(target);
    // Holds the loaded scene back until step releases it, so a quick load cannot cut the bar
    // short.
    load->allowSceneActivation = false;
    while (!load->isDone()) {
        if (step(*load)) co_return;
        co_await engine::NextFrame{};
    }
    if (!load->error().empty()) {
        // A scene that cannot be read must not leave the player behind an endless bar.
        engine::log::error("scene '{}' could not be loaded ({}); staying in this scene", target, load->error());
        gameObject()->setActive(false);
    }
}

bool LoadScene::step(engine::AsyncSceneLoad& load) {
    elapsedTime += engine::Time::deltaTime();
    const float p = std::clamp(elapsedTime / waitTime, 0.0f, 1.0f);
    if (FillImage) FillImage->setFillAmount(p);
    if (ProgressText) ProgressText->setText(std::to_string(static_cast<int>(std::lround(p * 100.0f))) + "%");
    // With the default waitTime of 3 seconds this window runs from 1.5 to 1.65 seconds. Onetime
    // keeps later frames inside it from asking again, and is set even when no ad is requested.
    if (p >= 0.5f && p <= 0.55f && !Onetime) {
        Onetime = true;
        if (MainMenu && handler) handler->ShowInterstitialWithLoading();
        return false;
    }
    // Both conditions must hold: a slow load waits at a full bar, and a fast one waits for the
    // time to pass.
    if (load.progress() >= 0.9f && elapsedTime >= waitTime) {
        load.allowSceneActivation = true;
        Onetime = false;
        if (handler) handler->ShowTopBannerWithMediation();
        return true;
    }
    return false;
}

void LoadScene::reflect(engine::TypeBuilder<LoadScene>& b) {
    b.field("FillImage", &LoadScene::FillImage)
        .field("ProgressText", &LoadScene::ProgressText)
        .field("waitTime", &LoadScene::waitTime)
        .field("elapsedTime", &LoadScene::elapsedTime)
        .field("Onetime", &LoadScene::Onetime)
        .field("MainMenu", &LoadScene::MainMenu)
        .property("SceneName", &LoadScene::sceneNameField, &LoadScene::setSceneNameField);
}

}  // namespace game

#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Registry.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/flow/Scenes.h"

namespace engine {
class AsyncSceneLoad;
}

namespace game {

class AdsManager;

// The loading screen: loads the scene named by the shared SceneName in the background
// and shows a bar that takes at least waitTime seconds, so a scene that loads at once
// still gets its full bar. A screen flagged MainMenu asks once for an interstitial
// half-way.
//
// To change scene, write SceneName (or call showLoading) and then show the screen's
// object. Every showing starts a fresh load, so a screen hidden after a scene that could
// not be read can be shown again to try once more.
class LoadScene : public engine::Component {
public:
    engine::Ref<engine::Image> FillImage;
    engine::Ref<engine::Text> ProgressText;
    bool Onetime = false;
    bool MainMenu = false;

    // The scene every loading screen loads next, one per run of the app.
    static std::string& SceneName();
    // Writes SceneName and shows `loadingScreen`; with no screen (a scene without one)
    // the target is still loaded, at the end of the frame.
    static void showLoading(engine::GameObject* loadingScreen, Scenes target);

    void onEnable() override;

    float elapsed() const { return elapsedTime; }
    float minimumTime() const { return waitTime; }

    static void reflect(engine::TypeBuilder<LoadScene>& b);

private:
    std::string sceneNameField() const { return SceneName(); }
    void setSceneNameField(std::string name) { SceneName() = std::move(name); }
    engine::Routine loading();
    // One step of the bar; true once the scene has been handed over.
    bool step(engine::AsyncSceneLoad& load);

    float waitTime = 3.0f;
    float elapsedTime = 0.0f;
    AdsManager* handler = nullptr;
};

}  // namespace game

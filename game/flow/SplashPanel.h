#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Registry.h"
#include "engine/core/Routine.h"
#include "game/flow/Scenes.h"

namespace game {

class AdsManager;

// The first scene: asks once for the privacy terms, then shows the loading view for
// ten seconds, offers the app-open ad at eight and loads the next scene directly.
class SplashPanel : public engine::Component {
public:
    static constexpr float kAppOpenDelay = 8.0f;
    static constexpr float kSplashSeconds = 10.0f;

    Scenes NextScene = Scenes::OV_MainMenu;
    engine::ObjRef PrivacyPolicy;
    engine::ObjRef Loading;
    engine::Ref<AdsManager> AppOpen;

    void Accept();
    void TC(const std::string& Link);
    void AppOpenFun();
    // Starts the routine that leaves the splash; a second start is ignored, so a double
    // tap on accept cannot load the next scene twice.
    void changeScene();

    void start() override;

    static void reflect(engine::TypeBuilder<SplashPanel>& b);

private:
    engine::Routine changeSceneRoutine();
    bool leaving_ = false;
};

}  // namespace game

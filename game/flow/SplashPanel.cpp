/*
 * Holds the game at its first screen until a stored consent flag is set, then leaves on a timer.
 * start() and Accept() both end in changeScene(), which starts changeSceneRoutine() once. The
 * routine schedules the ad call and, after its own wait, asks for the scene chosen in NextScene.
 */
#include "game/flow/SplashPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Device.h"
#include "game/flow/StoreKeys.h"
#include "game/services/AdsManager.h"
#include "game/services/Analytics.h"

namespace game {

void SplashPanel::start() {
    // An absent key reads as 0, so a first run stops here with no routine started and waits for
    // Accept().
    if (keys::read(keys::privacyPolice) == 0) {
        if (PrivacyPolicy) PrivacyPolicy->setActive(true);
        if (Loading) Loading->setActive(false);
        return;
    }
    if (PrivacyPolicy) PrivacyPolicy->setActive(false);
    if (Loading) Loading->setActive(true);
    changeScene();
}

void SplashPanel::Accept() {
    keys::write(keys::privacyPolice, 1);
    if (Loading) Loading->setActive(true);
    if (PrivacyPolicy) PrivacyPolicy->setActive(false);
    changeScene();
    Analytics::LogEvent("SP_Privacy_Accept");
}

void SplashPanel::TC(const std::string& Link) {
    if (!engine::Runtime::current().service<engine::Device>().openUrl(Link)) {
        engine::log::warn("privacy link '{}' was not opened", Link);
    }
}

void SplashPanel::AppOpenFun() {
    if (AppOpen) AppOpen->ShowAdMobAppOpenAtStart();
}

void SplashPanel::changeScene() {
    // leaving_ is never set back, so one instance leaves at most once.
    if (leaving_) return;
    leaving_ = true;
    startRoutine(changeSceneRoutine());
}

engine::Routine SplashPanel::changeSceneRoutine() {
    // The timer runs beside the routine and finds the method by its registered name. With delays
    // of 8 and 10 seconds, the ad call comes 2 seconds before the load request.
    invoke("AppOpenFun", kAppOpenDelay);
    co_await engine::WaitSeconds(kSplashSeconds);
    engine::Runtime::current().scenes().requestLoad(sceneName(NextScene));
}

void SplashPanel::reflect(engine::TypeBuilder<SplashPanel>& b) {
    b.field("NextScene", &SplashPanel::NextScene)
        .field("PrivacyPolicy", &SplashPanel::PrivacyPolicy)
        .field("Loading", &SplashPanel::Loading)
        .field("AppOpen", &SplashPanel::AppOpen)
        .op("Accept", &SplashPanel::Accept)
        .op("TC", &SplashPanel::TC)
        .op("AppOpenFun", &SplashPanel::AppOpenFun)
        .op("changeScene", &SplashPanel::changeScene);
}

}  // namespace game

// The intro cut scene of the first start-up, and the rate-us prompt.
#include "game/flow/OV_GameController.h"

#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/platform/Device.h"
#include "engine/core/Shown.h"
#include "game/flow/StoreKeys.h"
#include "game/services/AdsManager.h"

namespace game {

// Runs the intro, which ends either when the routine's 23 second wait is over or when the player
// skips it through a rewarded ad. Both ways lead to endCutScene, which brings back the hidden
// objects and starts an objective that was held back. The rate-us prompt stops scaled time while
// it is open.
engine::Routine OV_GameController::introCutScene() {
    co_await engine::WaitSeconds{0.2f};
    engine::setShown(CutScneParent, true);
    engine::setShown(SkipCutSceneBtn, true);
    engine::setAllShown(ThingsFalseForCutScene, false);
    co_await engine::WaitSeconds{23.0f};
    endCutScene();
}

void OV_GameController::endCutScene() {
    engine::setAllShown(ThingsFalseForCutScene, true);
    engine::setShown(CutScneParent, false);
    engine::setShown(SkipCutSceneBtn, false);
    introRunning_ = false;
    if (objectiveAfterIntro_) {
        // Cleared before the call, so a second endCutScene does not start the objective again.
        objectiveAfterIntro_ = false;
        activeLevelObjective();
    }
}

void OV_GameController::SkipCutScene() {
    AdsManager* ads = Handler.get();
    if (!ads) return;
    // The callback may run after the controller is gone, so it checks this Ref before using it.
    engine::Ref<OV_GameController> self(this);
    ads->ShowRewardedWithLoading(
        [self] {
            OV_GameController* c = self.get();
            if (!c) return;
            c->endCutScene();
            // Otherwise the intro's wait would run out and call endCutScene again; the
            // controller's other routines stop too.
            c->stopAllRoutines();
        },
        true);
}

void OV_GameController::RateUsPanelOpen() {
    engine::Time::setTimeScale(0.0f);
    engine::setShown(Game_Elements.RateUsPanel, true);
    ShowMB();
    // Stored on opening, whatever the player then chooses.
    keys::write(keys::rateUs, 1);
}

void OV_GameController::RateUsPanelOff() {
    engine::Time::setTimeScale(1.0f);
    HideMB();
    engine::setShown(Game_Elements.RateUsPanel, false);
}

void OV_GameController::openLink(const std::string& link) {
    engine::Runtime::current().service<engine::Device>().openUrl(link);
    playBtnSound();
}

}  // namespace game

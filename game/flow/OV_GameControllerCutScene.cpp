// The intro cut scene of the first start-up, and the rate-us prompt.
#include "game/flow/OV_GameController.h"

#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/platform/Device.h"
#include "game/flow/GameControllerShow.h"
#include "game/flow/StoreKeys.h"
#include "game/services/AdsManager.h"

namespace game {

engine::Routine OV_GameController::introCutScene() {
    co_await engine::WaitSeconds{0.2f};
    gcshow::set(CutScneParent, true);
    gcshow::set(SkipCutSceneBtn, true);
    gcshow::setAll(ThingsFalseForCutScene, false);
    co_await engine::WaitSeconds{23.0f};
    endCutScene();
}

void OV_GameController::endCutScene() {
    gcshow::setAll(ThingsFalseForCutScene, true);
    gcshow::set(CutScneParent, false);
    gcshow::set(SkipCutSceneBtn, false);
    introRunning_ = false;
    if (objectiveAfterIntro_) {
        objectiveAfterIntro_ = false;
        activeLevelObjective();
    }
}

void OV_GameController::SkipCutScene() {
    AdsManager* ads = Handler.get();
    if (!ads) return;
    engine::Ref<OV_GameController> self(this);
    ads->ShowRewardedWithLoading(
        [self] {
            OV_GameController* c = self.get();
            if (!c) return;
            c->endCutScene();
            c->stopAllRoutines();
        },
        true);
}

void OV_GameController::RateUsPanelOpen() {
    engine::Time::setTimeScale(0.0f);
    gcshow::set(Game_Elements.RateUsPanel, true);
    ShowMB();
    keys::write(keys::rateUs, 1);
}

void OV_GameController::RateUsPanelOff() {
    engine::Time::setTimeScale(1.0f);
    HideMB();
    gcshow::set(Game_Elements.RateUsPanel, false);
}

void OV_GameController::openLink(const std::string& link) {
    engine::Runtime::current().service<engine::Device>().openUrl(link);
    playBtnSound();
}

}  // namespace game

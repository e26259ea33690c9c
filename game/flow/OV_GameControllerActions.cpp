// Requests to the ad manager and the sound manager, the instruction pictures, and the
// small button actions of the HUD.
#include "game/flow/OV_GameController.h"

#include "engine/core/Time.h"
#include "engine/core/Shown.h"
#include "game/flow/OV_SaveData.h"
#include "game/flow/OV_SoundManager.h"
#include "game/services/AdsManager.h"
#include "game/services/Analytics.h"

namespace game {

// Passes HUD actions on to the ad manager in Handler, the sound manager and analytics; with
// Handler empty, the ad requests are skipped and the rest still runs. MobileOpenBtn stops scaled
// time and MobileBackBtn starts it again, so the two work as a pair. Instruction pictures are
// switched by hiding them all before one is shown.
void OV_GameController::InstructionImagShow(int ImageNumber) {
    engine::setAllShown(InstructionImages, false);
    // A number outside the list, such as -1, or 5 with five pictures, leaves every picture hidden.
    if (ImageNumber >= 0 && ImageNumber < static_cast<int>(InstructionImages.size())) {
        engine::setShown(InstructionImages[static_cast<size_t>(ImageNumber)], true);
    }
}

void OV_GameController::ShowMB() {
    if (AdsManager* ads = Handler.get()) ads->ShowMediumRect();
}

void OV_GameController::HideMB() {
    // Makes no hide call: it asks for the top banner instead, and ObjHideBaner ends up here too.
    if (AdsManager* ads = Handler.get()) ads->ShowTopBannerWithMediation();
}

void OV_GameController::ObjHideBaner() { HideMB(); }

void OV_GameController::ShowIntAd() {
    if (AdsManager* ads = Handler.get()) ads->ShowInterstitialWithLoading();
}

void OV_GameController::ResumeBtnBoolAd() {
    AdsManager* ads = Handler.get();
    if (ads && ads->ResumeAdBool) ads->ShowInterstitialWithLoading();
}

void OV_GameController::playBtnSound() { OV_SoundManager::playButtonSound(); }

void OV_GameController::SellStoreOpenBtn() {
    playBtnSound();
    Analytics::LogEvent("GC_Sell_Store_Open_Btn");
}

void OV_GameController::MobileOpenBtn() {
    playBtnSound();
    engine::Time::setTimeScale(0.0f);
    Analytics::LogEvent("GC_Mobile_Open_Btn");
}

void OV_GameController::MobileBackBtn() {
    // Sets the scale to exactly 1, whatever it was before the pause.
    engine::Time::setTimeScale(1.0f);
    playBtnSound();
    ShowIntAd();
    Analytics::LogEvent("GC_Mobile_Back_Btn");
}

void OV_GameController::CashCheck() {
    OV_SaveData& save = OV_SaveData::Instance();
    save.addCoins(100);
}

}  // namespace game

#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Registry.h"
#include "engine/ui/Text.h"
#include "game/flow/Scenes.h"

namespace game {

class AdsManager;

// The hub between the start-up scenes and the selection screens: restores sound and
// vibration, runs the first-run welcome flow with the daily rewards, pays free cash for
// a rewarded video and keeps one hourly reminder notification scheduled.
class OV_MainMenu : public engine::Component {
public:
    static constexpr const char* kReminderTitle = "🚨 Auction Ending Soon!";
    static constexpr const char* kReminderText = "Jump in now and win rare garage items before others grab them!";
    // Handed back when the player opens the reminder, so the launch can be told apart.
    static constexpr const char* kReminderData = "gaveltown.reminder";
    static constexpr double kReminderSeconds = 3600.0;
    static constexpr int kFreeCash = 500;
    static constexpr int kWelcomeCash = 5000;

    // The menu of the loaded scene; empty while none is.
    static OV_MainMenu* instance();

    Scenes NextScene = Scenes::OV_PlayerSelection;
    engine::ObjRef SettingDialogue;
    engine::ObjRef ExitDialogue;
    engine::ObjRef Shop;
    engine::ObjRef LoadingScreen;
    engine::ObjRef soundOnBtn;
    engine::ObjRef soundOffBtn;
    engine::ObjRef HapticOnBtn;
    engine::ObjRef HapticOffBtn;
    engine::ObjRef FreeCashRewardPanel;
    engine::ObjRef DailyRewardPanel;
    engine::ObjRef ObjectivePanel;
    engine::Ref<engine::Text> xpValue;

    void PlayBtn();
    void soundOn();
    void soundOff();
    void VibrationOn();
    void VibrationOff();
    void WatchVideoCash();
    void AfterWatchVideoCash();
    void Cash5000();
    void RemoveAds();
    void openLink(const std::string& link);
    void DialogueOpen(engine::GameObject* dialogue);
    void ExitOn();
    void ExitOf();
    void Exit();
    void LoadAd();
    void ShowIntAd();
    void ShowMB();
    void HideMB();
    void ShowBanners();
    void playBtnSound();

    void SettingBtn();
    void ExitBtn();
    void StoreBtn();
    void DailyRewardTrueBtn();
    void MoreGamesBtn();
    void PrivacyPolicyBtn();
    void SaveSettingBtn();
    void NoExitBtn();
    void CollectFreeCashBtn();
    void DrNoThanksBtn();

    void start() override;
    void update() override;
    void onDestroy() override;

    static void reflect(engine::TypeBuilder<OV_MainMenu>& b);

private:
    void applySoundSetting();
    void applyVibrationSetting();
    void scheduleReminder() const;

    AdsManager* Handler = nullptr;
};

}  // namespace game

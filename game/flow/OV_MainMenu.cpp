/*
 * Restores the saved settings when the menu starts, then answers button presses and the back key
 * until the scene unloads. Sound, vibration and one-time flags are kept in the preference store
 * under the names in keys, while coins go through OV_SaveData. start() fetches the ads manager
 * into Handler, which may stay null, so the ad methods test it before use and a menu without ads
 * still works. The button handlers are reached by name through reflect(), and start() also books
 * the reminder notification.
 */
#include "game/flow/OV_MainMenu.h"

#include <chrono>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/media/AudioListener.h"
#include "engine/platform/Device.h"
#include "engine/platform/LocalNotifications.h"
#include "engine/store/Prefs.h"
#include "engine/ui/OptionalParts.h"
#include "game/flow/LoadScene.h"
#include "game/flow/OV_SaveData.h"
#include "game/flow/OV_SoundManager.h"
#include "game/flow/StoreKeys.h"
#include "game/services/AdsManager.h"
#include "game/services/Analytics.h"
#include "game/services/InstanceSlot.h"

namespace game {

OV_MainMenu* OV_MainMenu::instance() { return InstanceSlot<OV_MainMenu>::get(); }

// The dialogs are hidden first, so it does not matter which of them the scene was saved with open.
// Handler has to be set before the first-run block, because ShowMB() does nothing while it is
// null.
void OV_MainMenu::start() {
    InstanceSlot<OV_MainMenu>::current().instance.reset(this);
    // The time scale outlives a scene change in the runtime's clock, and OV_Mission sets it to 0
    // while its offer is open. Without this line a menu entered from there could start with game
    // time standing still.
    engine::Time::setTimeScale(1.0f);
    engine::setShown(SettingDialogue, false);
    engine::setShown(ExitDialogue, false);
    engine::setShown(Shop, false);
    engine::setShown(LoadingScreen, false);
    applySoundSetting();
    applyVibrationSetting();
    Handler = AdsManager::Instance();
    if (Handler) Handler->ShowTopBannerWithMediation();
    // A stored 0 means the welcome has not run yet. The 1 written at the end of the block closes
    // it, so the next start of the menu skips both the panel and the medium rectangle.
    if (keys::read(keys::firstTimeCoins) == 0) {
        engine::setShown(DailyRewardPanel, true);
        ShowMB();
        keys::write(keys::firstTimeCoins, 1);
    }
    if (xpValue) xpValue->setText(std::to_string(keys::read(keys::xp)));
    if (auto* sound = OV_SoundManager::instance()) sound->playMainMenuSound();
    scheduleReminder();
}

// The slot is cleared only when it still points here. If the next menu has already registered
// itself in start(), the late destruction of this one must not wipe out that newer entry.
void OV_MainMenu::onDestroy() {
    auto& slot = InstanceSlot<OV_MainMenu>::current();
    if (slot.instance.get() == this) slot.instance.reset();
}

// The key is read as held, so this runs on every frame of a long press. That does no harm, since
// it only shows a dialog that is already up and never toggles it.
void OV_MainMenu::update() {
    if (engine::Input::current().backKeyHeld()) engine::setShown(ExitDialogue, true);
}

// With no stored choice, soundOn() both applies the default and stores "on", so later starts take
// the branch below. A stored text other than "on" or "off" leaves the volume and both buttons as
// they are.
void OV_MainMenu::applySoundSetting() {
    if (!engine::Prefs::hasKey(keys::sound)) {
        soundOn();
        return;
    }
    const std::string s = engine::Prefs::getString(keys::sound);
    if (s == "on") soundOn();
    else if (s == "off") soundOff();
}

// The stored value is inverted against what one might expect: 0 means vibration is on and 1 means
// it is off. The button shown is the one for the opposite action, so 0 shows HapticOffBtn. Other
// values leave the buttons as the scene set them.
void OV_MainMenu::applyVibrationSetting() {
    const int32_t v = keys::read(keys::vibration);
    if (v == 0) {
        engine::setShown(HapticOffBtn, true);
        engine::setShown(HapticOnBtn, false);
    } else if (v == 1) {
        engine::setShown(HapticOffBtn, false);
        engine::setShown(HapticOnBtn, true);
    }
}

// Serves both as the button's handler and as the way start() restores the setting, so the event
// below is also logged when a menu starts with sound on. The visible button offers the opposite
// action, here switching off.
void OV_MainMenu::soundOn() {
    engine::Runtime::current().service<engine::AudioListener>().setVolume(1.0f);
    engine::setShown(soundOffBtn, true);
    engine::setShown(soundOnBtn, false);
    engine::Prefs::setString(keys::sound, "on");
    Analytics::LogEvent("MM_Sound_On_Btn");
}

// Mirror of soundOn(), with the listener volume at 0. The volume acts on the listener and not on
// single sources, so music started later by start() stays silent too.
void OV_MainMenu::soundOff() {
    engine::Runtime::current().service<engine::AudioListener>().setVolume(0.0f);
    engine::setShown(soundOffBtn, false);
    engine::setShown(soundOnBtn, true);
    engine::Prefs::setString(keys::sound, "off");
    playBtnSound();
    Analytics::LogEvent("MM_Sound_OFF_Btn");
}

// Writes just the stored value, 0 for on, in the encoding applyVibrationSetting() reads back. The
// two haptic buttons are not switched here.
void OV_MainMenu::VibrationOn() {
    keys::write(keys::vibration, 0);
    Analytics::LogEvent("MM_Vibration_On");
}

void OV_MainMenu::VibrationOff() {
    keys::write(keys::vibration, 1);
    Analytics::LogEvent("MM_Vibration_OFF");
}

void OV_MainMenu::PlayBtn() {
    playBtnSound();
    LoadScene::showLoading(LoadingScreen.get(), NextScene);
    Analytics::LogEvent("MM_Play_Btn");
}

// Pays nothing itself: the coins come from AfterWatchVideoCash(), run from the callback. The
// captured Ref is tested there because it turns empty once the menu is destroyed, where a plain
// this would dangle.
void OV_MainMenu::WatchVideoCash() {
    if (!Handler) return;
    engine::Ref<OV_MainMenu> self(this);
    // The reward may arrive after this menu was unloaded; then it is dropped.
    Handler->ShowRewardedWithLoading(
        [self] {
            if (self) self->AfterWatchVideoCash();
        },
        true);
}

void OV_MainMenu::AfterWatchVideoCash() {
    auto& data = OV_SaveData::Instance();
    data.addCoins(kFreeCash);
    engine::setShown(FreeCashRewardPanel, true);
    ShowMB();
    Analytics::LogEvent("MM_After_Watch_Video_Cash");
}

// Hiding the panel is what arms the check at the top. The first press adds 5000 and hides the
// panel; a second press finds it inactive and returns before touching the coins.
void OV_MainMenu::Cash5000() {
    // The welcome cash is paid once: a second press of a panel that is still closing
    // (or was shown again by scene wiring) must not pay twice.
    if (ObjectivePanel && !ObjectivePanel->activeSelf()) return;
    auto& data = OV_SaveData::Instance();
    data.addCoins(kWelcomeCash);
    engine::setShown(ObjectivePanel, false);
    ShowBanners();
    playBtnSound();
}

// The choice is recorded in the preference store and in the save data before the ads manager is
// told, so it is kept even when Handler is null.
void OV_MainMenu::RemoveAds() {
    keys::write(keys::noAds, 1);
    OV_SaveData::Instance().setCheckAd(1);
    if (Handler) Handler->RemoveADs();
    playBtnSound();
    Analytics::LogEvent("MM_Remove_Ads_Btn");
}

void OV_MainMenu::openLink(const std::string& link) {
    playBtnSound();
    engine::Runtime::current().service<engine::Device>().openUrl(link);
}

// A null dialogue is tolerated and the press still gives its click sound.
void OV_MainMenu::DialogueOpen(engine::GameObject* dialogue) {
    if (dialogue) dialogue->setActive(true);
    playBtnSound();
}

void OV_MainMenu::ExitOn() { engine::setShown(ExitDialogue, true); }
void OV_MainMenu::ExitOf() { engine::setShown(ExitDialogue, false); }

// The event is logged before quit(), as nothing after that call can be counted on to run.
void OV_MainMenu::Exit() {
    playBtnSound();
    Analytics::LogEvent("MM_Exit_Game_Btn");
    engine::Runtime::current().service<engine::Device>().quit();
}

void OV_MainMenu::LoadAd() { ShowIntAd(); }

void OV_MainMenu::ShowIntAd() {
    if (Handler) Handler->ShowInterstitialWithLoading();
}

void OV_MainMenu::ShowMB() {
    if (Handler) Handler->ShowMediumRect();
}

// Back to the top-banner layout: only hiding the medium rectangles would leave the
// layout flag saying they are up, and the next full-screen ad's close would bring them back.
void OV_MainMenu::HideMB() { ShowBanners(); }

void OV_MainMenu::ShowBanners() {
    if (Handler) Handler->ShowTopBannerWithMediation();
}

void OV_MainMenu::playBtnSound() { OV_SoundManager::playButtonSound(); }

// This handler and the nine after it only log the press. They show or hide nothing, so a change of
// what such a button opens does not belong here.
void OV_MainMenu::SettingBtn() { Analytics::LogEvent("MM_Setting_Open_Btn"); }
void OV_MainMenu::ExitBtn() { Analytics::LogEvent("MM_Exit_Btn"); }
void OV_MainMenu::StoreBtn() { Analytics::LogEvent("MM_Store_Btn"); }
void OV_MainMenu::DailyRewardTrueBtn() { Analytics::LogEvent("MM_DailyReward_Open_Btn"); }
void OV_MainMenu::MoreGamesBtn() { Analytics::LogEvent("MM_MoreGames_Btn"); }
void OV_MainMenu::PrivacyPolicyBtn() { Analytics::LogEvent("MM_PrivacyPolicy_Btn"); }
void OV_MainMenu::SaveSettingBtn() { Analytics::LogEvent("MM_SaveSetting_Btn"); }
void OV_MainMenu::NoExitBtn() { Analytics::LogEvent("MM_NoExit_Btn"); }
void OV_MainMenu::CollectFreeCashBtn() { Analytics::LogEvent("MM_CollectFreeCash_Btn"); }
void OV_MainMenu::DrNoThanksBtn() { Analytics::LogEvent("MM_DailyRewardNoThanks_Btn"); }

// The reminder is recognised by its data string, not by a remembered id, so it is found again
// after the app was restarted. When no pending entry matches, n.id keeps its default.
void OV_MainMenu::scheduleReminder() const {
    auto& notifications = engine::Runtime::current().service<engine::LocalNotifications>();
    engine::LocalNotification n;
    // Every start of the menu reschedules the same reminder instead of adding another.
    for (const auto& pending : notifications.pending()) {
        if (pending.data == kReminderData) n.id = pending.id;
    }
    n.title = kReminderTitle;
    n.text = kReminderText;
    n.smallIcon = "icon_1";
    n.largeIcon = "icon_0";
    n.data = kReminderData;
    // Counted from now, so each visit pushes the reminder back: a menu started at 12:00 books
    // 13:00, and one started again at 12:20 moves it to 13:20. The cast is needed because the
    // seconds are a double while the clock counts in whole ticks.
    n.fireTime = engine::Runtime::current().clock().nowUtc() +
                 std::chrono::duration_cast<engine::Clock::TimePoint::duration>(std::chrono::duration<double>(kReminderSeconds));
    n.repeatSeconds = kReminderSeconds;
    notifications.schedule(std::move(n));
}

// The strings are the registered names and do not follow a rename of the C++ member, so both sides
// have to be kept in step by hand.
void OV_MainMenu::reflect(engine::TypeBuilder<OV_MainMenu>& b) {
    b.field("NextScene", &OV_MainMenu::NextScene)
        .field("SettingDialogue", &OV_MainMenu::SettingDialogue)
        .field("ExitDialogue", &OV_MainMenu::ExitDialogue)
        .field("Shop", &OV_MainMenu::Shop)
        .field("LoadingScreen", &OV_MainMenu::LoadingScreen)
        .field("soundOnBtn", &OV_MainMenu::soundOnBtn)
        .field("soundOffBtn", &OV_MainMenu::soundOffBtn)
        .field("HapticOnBtn", &OV_MainMenu::HapticOnBtn)
        .field("HapticOffBtn", &OV_MainMenu::HapticOffBtn)
        .field("FreeCashRewardPanel", &OV_MainMenu::FreeCashRewardPanel)
        .field("DailyRewardPanel", &OV_MainMenu::DailyRewardPanel)
        .field("ObjectivePanel", &OV_MainMenu::ObjectivePanel)
        .field("xpValue", &OV_MainMenu::xpValue)
        .op("PlayBtn", &OV_MainMenu::PlayBtn)
        .op("soundOn", &OV_MainMenu::soundOn)
        .op("soundOff", &OV_MainMenu::soundOff)
        .op("VibrationOn", &OV_MainMenu::VibrationOn)
        .op("VibrationOff", &OV_MainMenu::VibrationOff)
        .op("WatchVideoCash", &OV_MainMenu::WatchVideoCash)
        .op("AfterWatchVideoCash", &OV_MainMenu::AfterWatchVideoCash)
        .op("Cash5000", &OV_MainMenu::Cash5000)
        .op("RemoveAds", &OV_MainMenu::RemoveAds)
        .op("openLink", &OV_MainMenu::openLink)
        .op("DialogueOpen", &OV_MainMenu::DialogueOpen)
        .op("ExitOn", &OV_MainMenu::ExitOn)
        .op("ExitOf", &OV_MainMenu::ExitOf)
        .op("Exit", &OV_MainMenu::Exit)
        .op("LoadAd", &OV_MainMenu::LoadAd)
        .op("ShowIntAd", &OV_MainMenu::ShowIntAd)
        .op("ShowMB", &OV_MainMenu::ShowMB)
        .op("HideMB", &OV_MainMenu::HideMB)
        .op("ShowBanners", &OV_MainMenu::ShowBanners)
        .op("playBtnSound", &OV_MainMenu::playBtnSound)
        .op("SettingBtn", &OV_MainMenu::SettingBtn)
        .op("ExitBtn", &OV_MainMenu::ExitBtn)
        .op("StoreBtn", &OV_MainMenu::StoreBtn)
        .op("DailyRewardTrueBtn", &OV_MainMenu::DailyRewardTrueBtn)
        .op("MoreGamesBtn", &OV_MainMenu::MoreGamesBtn)
        .op("PrivacyPolicyBtn", &OV_MainMenu::PrivacyPolicyBtn)
        .op("SaveSettingBtn", &OV_MainMenu::SaveSettingBtn)
        .op("NoExitBtn", &OV_MainMenu::NoExitBtn)
        .op("CollectFreeCashBtn", &OV_MainMenu::CollectFreeCashBtn)
        .op("DrNoThanksBtn", &OV_MainMenu::DrNoThanksBtn);
}

}  // namespace game

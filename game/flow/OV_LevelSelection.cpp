/*
 * Runs the mode and level menu. On start it collects the level buttons, sorts them by the number
 * in their names, opens or locks them from saved progress, and sets the mode locks. A press on a
 * level button or an available mode leads to PlayLevel(), which records the level and loads the
 * next scene. The order matters: CacheButtons() fills the list that LevelsInit() then works on.
 * Chosen modes and unlocks go to the key store, so they outlast this scene.
 */
#include "game/flow/OV_LevelSelection.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/media/AudioListener.h"
#include "engine/ui/OptionalParts.h"
#include "game/flow/LoadScene.h"
#include "game/flow/OV_SaveData.h"
#include "game/flow/OV_SoundManager.h"
#include "game/flow/StoreKeys.h"
#include "game/services/AdsManager.h"
#include "game/services/Analytics.h"
#include "game/services/InstanceSlot.h"

namespace game {

namespace {
// The stored value that means a mode is open; any other value counts as locked.
constexpr int32_t kUnlocked = 2;

void showChild(const engine::Button& b, size_t index, bool on) {
    if (engine::GameObject* c = b.gameObject()->child(index)) c->setActive(on);
}
// The whole name must be a number that fits: "12" gives 12, while "3a", "Level 3", an empty name
// or a number too large for long long gives nothing.
std::optional<long long> numberOf(const std::string& name) {
    long long v = 0;
    const auto [end, err] = std::from_chars(name.data(), name.data() + name.size(), v);
    if (name.empty() || err != std::errc{} || end != name.data() + name.size()) return std::nullopt;
    return v;
}
}  // namespace

OV_LevelSelection* OV_LevelSelection::instance() { return InstanceSlot<OV_LevelSelection>::get(); }

void OV_LevelSelection::awake() { InstanceSlot<OV_LevelSelection>::current().instance.reset(this); }

void OV_LevelSelection::onDestroy() {
    auto& slot = InstanceSlot<OV_LevelSelection>::current();
    // A newer menu may already hold the slot, and it must stay published when this one goes.
    if (slot.instance.get() == this) slot.instance.reset();
}

void OV_LevelSelection::start() {
    // Time and audio are set running again, so a pause still in force from earlier does not freeze
    // or mute the menu.
    engine::Time::setTimeScale(1.0f);
    engine::Runtime::current().service<engine::AudioListener>().setPaused(false);
    engine::setShown(LoadingScreen, false);
    CacheButtons();
    LevelsInit();
    checkMode();
    Handler = AdsManager::Instance();
    if (Handler) Handler->ShowMediumRect();
}

// Returns positions in the input, not the numbers themselves. The names "10", "2", "x", "1" give
// 3, 1, 0: "x" is dropped with a warning, and 2 comes before 10, which sorting as text would
// reverse. Equal numbers keep their input order.
std::vector<size_t> OV_LevelSelection::orderByNumber(const std::vector<std::string>& names) {
    std::vector<std::pair<long long, size_t>> numbered;
    for (size_t i = 0; i < names.size(); ++i) {
        if (auto n = numberOf(names[i])) {
            numbered.emplace_back(*n, i);
        } else {
            engine::log::warn("level button '{}' is not named by a number; it starts no level", names[i]);
        }
    }
    std::stable_sort(numbered.begin(), numbered.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<size_t> order;
    for (const auto& [n, i] : numbered) order.push_back(i);
    return order;
}

void OV_LevelSelection::CacheButtons() {
    LevelButtons.clear();
    if (!LevelsPanel) return;
    std::vector<engine::Button*> found;
    for (engine::Button* b : LevelsPanel->getComponentsInChildren<engine::Button>(true)) {
        // activeSelf() looks at the button's own flag, so a button still counts while a parent
        // panel is hidden, whereas one switched off itself is left out.
        if (b->gameObject() != LevelsPanel.get() && b->gameObject()->activeSelf()) found.push_back(b);
    }
    std::vector<std::string> names;
    for (engine::Button* b : found) names.push_back(b->gameObject()->name());
    for (size_t i : orderByNumber(names)) LevelButtons.emplace_back(found[i]);
    // A button is wired once and starts the level of its place in the latest sorted list,
    // so collecting the buttons again neither doubles a press nor leaves a stale number.
    engine::Ref<OV_LevelSelection> self(this);
    for (const auto& b : LevelButtons) {
        if (std::find(wired_.begin(), wired_.end(), b) != wired_.end()) continue;
        wired_.push_back(b);
        engine::Ref<engine::Button> button = b;
        // The listener holds references that are tested on each press, and it looks up the
        // button's place at that moment. The place decides the level, not the name: if the
        // lowest-numbered button is called "5", it starts level 0. A button no longer in the list
        // does nothing.
        b->onClick.addListener([self, button] {
            if (!self || !button) return;
            const auto& list = self->LevelButtons;
            const auto at = std::find(list.begin(), list.end(), button);
            if (at != list.end()) self->PlayLevel(static_cast<int>(at - list.begin()));
        });
    }
}

void OV_LevelSelection::LevelsInit() {
    engine::setShown(ModeSelection, true);
    engine::setShown(LevelSelection, false);
    // A negative setting is raised to 0 before the cast, which would otherwise turn it into a huge
    // count.
    const size_t playable = static_cast<size_t>(std::max(0, PlayableLevels));
    if (Locked) {
        // Everything is locked first and the open ones are released afterwards, so calling this
        // again gives the right result from any earlier state. Child 1 is shown on locked buttons
        // and hidden on open ones.
        for (auto& b : LevelButtons) {
            if (!b) continue;
            b->interactable = false;
            showChild(*b, 1, true);
        }
        // Progress is capped by the playable count: Level() 3 with 10 playable opens buttons 0 to
        // 2, while Level() 12 opens 0 to 9.
        const size_t open = std::min(static_cast<size_t>(std::max(0, OV_SaveData::Instance().Level())), playable);
        for (size_t i = 0; i < open && i < LevelButtons.size(); ++i) {
            if (!LevelButtons[i]) continue;
            LevelButtons[i]->interactable = true;
            showChild(*LevelButtons[i], 1, false);
        }
    } else {
        // Without locking, saved progress is ignored and the first PlayableLevels buttons are
        // open.
        for (size_t i = 0; i < LevelButtons.size(); ++i) {
            if (!LevelButtons[i]) continue;
            const bool open = i < playable;
            LevelButtons[i]->interactable = open;
            if (open) showChild(*LevelButtons[i], 0, true);
        }
    }
}

void OV_LevelSelection::checkMode() {
    engine::setShown(mode3Locked, keys::read(keys::unlockMode3) != kUnlocked);
    engine::setShown(mode4locked, keys::read(keys::unlockMode4) != kUnlocked);
}

// The mode id is saved and the button sound played for any number passed in, even when the mode is
// locked or unknown and nothing starts.
void OV_LevelSelection::playMode(int modeID) {
    OV_SaveData::Instance().setModeID(modeID);
    switch (modeID) {
        case 1:
        case 2:
            // With ads removed the level starts at once; otherwise only the panel opens, and the
            // level has to be started from elsewhere. The mode is stored in both cases.
            if (keys::read(keys::removeAds) == 1) {
                PlayLevel(0);
            } else {
                engine::setShown(LikeAdsPanel, true);
            }
            keys::write(keys::mode, modeID);
            Analytics::LogEvent(modeID == 1 ? "LS_Mode_1_Career_Mode" : "LS_Mode_2_Open_World");
            break;
        case 3:
        case 4: {
            const auto& key = modeID == 3 ? keys::unlockMode3 : keys::unlockMode4;
            if (keys::read(key) != kUnlocked) break;
            engine::setShown(ModeSelection, false);
            // Choice 3 is stored as mode 2, the same as choice 2, so code reading keys::mode
            // cannot tell them apart; the id passed to setModeID() is still 3.
            keys::write(keys::mode, modeID == 3 ? 2 : 4);
            PlayLevel(0);
            break;
        }
        default:
            break;
    }
    OV_SoundManager::playButtonSound();
}

// Levels count from 0. The number is recorded before loading begins, so it is in place by the time
// the next scene starts.
void OV_LevelSelection::PlayLevel(int level) {
    OV_SaveData::Instance().CurrentLevel = level;
    LoadScene::showLoading(LoadingScreen.get(), NextScene);
}

// Hides the lock now and stores the unlock, so checkMode() keeps it hidden next time. Numbers
// other than 3 and 4 change nothing.
void OV_LevelSelection::unlockMode(int modeNumber) {
    if (modeNumber == 4) {
        engine::setShown(mode4locked, false);
        keys::write(keys::unlockMode4, kUnlocked);
    } else if (modeNumber == 3) {
        engine::setShown(mode3Locked, false);
        keys::write(keys::unlockMode3, kUnlocked);
    }
}

void OV_LevelSelection::BackBtn() { LoadScene::showLoading(LoadingScreen.get(), PreviousScene); }

void OV_LevelSelection::BackToMode() {
    engine::setShown(ModeSelection, true);
    engine::setShown(LevelSelection, false);
}

void OV_LevelSelection::RemoveAds() {
    if (Handler) Handler->RemoveADs();
    OV_SaveData::Instance().setCheckAd(1);
}

void OV_LevelSelection::ShowInt() {
    if (Handler) Handler->ShowInterstitialWithLoading();
}

// The strings are the registered names and are independent of the C++ ones, so renaming a member
// does not change them unless they are edited here too.
void OV_LevelSelection::reflect(engine::TypeBuilder<OV_LevelSelection>& b) {
    b.field("PreviousScene", &OV_LevelSelection::PreviousScene)
        .field("NextScene", &OV_LevelSelection::NextScene)
        .field("Locked", &OV_LevelSelection::Locked)
        .field("PlayableLevels", &OV_LevelSelection::PlayableLevels)
        .field("LoadingScreen", &OV_LevelSelection::LoadingScreen)
        .field("LevelsPanel", &OV_LevelSelection::LevelsPanel)
        .field("ModeSelection", &OV_LevelSelection::ModeSelection)
        .field("LevelSelection", &OV_LevelSelection::LevelSelection)
        .field("LikeAdsPanel", &OV_LevelSelection::LikeAdsPanel)
        .field("mode3Locked", &OV_LevelSelection::mode3Locked)
        .field("mode4locked", &OV_LevelSelection::mode4locked)
        .field("LevelButtons", &OV_LevelSelection::LevelButtons)
        .op("playMode", &OV_LevelSelection::playMode)
        .op("unlockMode", &OV_LevelSelection::unlockMode)
        .op("PlayLevel", &OV_LevelSelection::PlayLevel)
        .op("BackBtn", &OV_LevelSelection::BackBtn)
        .op("BackToMode", &OV_LevelSelection::BackToMode)
        .op("RemoveAds", &OV_LevelSelection::RemoveAds)
        .op("ShowInt", &OV_LevelSelection::ShowInt)
        .op("checkMode", &OV_LevelSelection::checkMode)
        .op("CacheButtons", &OV_LevelSelection::CacheButtons)
        .op("LevelsInit", &OV_LevelSelection::LevelsInit);
}

}  // namespace game

/*
 * Shows one entry of Players at a time and lets the player page, unlock and play it. The index
 * `current` drives everything: paging and unlocking change state and then call GetPlayerInfo,
 * which redraws the buttons, while update eases the bars and the camera towards their targets.
 * Unlocks are kept in Prefs and copied back into each entry's Locked flag by
 * checkPlayerPurchasing, except for the first entry, which keeps its own flag. Payment goes
 * through OV_SaveData, and Play stores the chosen index there before it asks for the next scene.
 */
#include "game/flow/OV_PlayerSelection.h"

#include <algorithm>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/media/AudioListener.h"
#include "engine/store/Prefs.h"
#include "engine/ui/OptionalParts.h"
#include "game/flow/LoadScene.h"
#include "game/flow/OV_SaveData.h"
#include "game/flow/OV_SoundManager.h"
#include "game/flow/StoreKeys.h"
#include "game/services/InstanceSlot.h"

namespace game {

namespace {
// Moves the bar a share t of the way to its target, with stats counted out of 100. A stat of 80
// aims at 0.8; from a fill of 0.2 with t at 0.3 the bar goes to 0.2 + 0.6 * 0.3 = 0.38.
void approach(const engine::Ref<engine::Image>& bar, int32_t stat, float t) {
    if (!bar) return;
    const float target = static_cast<float>(stat) / 100.0f;
    bar->setFillAmount(bar->fillAmount() + (target - bar->fillAmount()) * t);
}
}  // namespace

OV_PlayerSelection* OV_PlayerSelection::instance() { return InstanceSlot<OV_PlayerSelection>::get(); }

// The newest selection to wake takes the slot, replacing an earlier holder.
void OV_PlayerSelection::awake() { InstanceSlot<OV_PlayerSelection>::current().instance.reset(this); }

void OV_PlayerSelection::onDestroy() {
    auto& slot = InstanceSlot<OV_PlayerSelection>::current();
    // Clears the slot only while it still points here, so a late destroy of an old selection does
    // not unregister its successor.
    if (slot.instance.get() == this) slot.instance.reset();
}

void OV_PlayerSelection::start() {
    // A time scale left at 0 by an earlier scene would freeze the bars and the camera, since
    // update multiplies its rates by it.
    engine::Time::setTimeScale(1.0f);
    engine::Runtime::current().service<engine::AudioListener>().setPaused(false);
    // A bad starting index falls back to the first entry. An empty list is left alone; the methods
    // that read an entry check hasCurrent first or are reached only after that check.
    if (!Players.empty() && !hasCurrent()) {
        engine::log::warn("selection starts at entry {} of {}; showing the first", current, Players.size());
        current = 0;
    }
    GetPlayerInfo();
}

// Works in two passes: the way of unlocking picks which buy button shows, then the lock state
// either keeps that choice or hides all three. Without a valid entry the screen stays as it was.
void OV_PlayerSelection::GetPlayerInfo() {
    if (!hasCurrent()) return;
    for (size_t i = 0; i < Players.size(); ++i) engine::setShown(Players[i].PlayerObject, static_cast<int32_t>(i) == current);
    auto& e = Selection_UI;
    const PlayerAttributes& p = Players[static_cast<size_t>(current)];
    // Coins are tested before gems, the same order as in buyPlayer, so an entry with both flags
    // shows the button for the currency it will be charged in.
    if (p.UnlockThroughCoins) {
        engine::setShown(e.BuyButton, true);
        engine::setShown(e.buywithGems, false);
        engine::setShown(e.buywithWatchVideo, false);
    } else if (p.UnlockThroughGems) {
        engine::setShown(e.buywithGems, true);
        engine::setShown(e.BuyButton, false);
        engine::setShown(e.buywithWatchVideo, false);
    } else {
        engine::setShown(e.BuyButton, false);
        engine::setShown(e.buywithGems, false);
        engine::setShown(e.buywithWatchVideo, p.UnlockThroughWatchVideo);
    }
    // CoinsPrice is the price in either currency: buyPlayer takes the same number from the gems of
    // a gem entry.
    if (e.playerPrice) e.playerPrice->setText(std::to_string(p.CoinsPrice));
    // Must run before Locked is read below, because it refreshes the flags from the store.
    checkPlayerPurchasing();
    if (p.Locked) {
        engine::setShown(e.PlayBtn, false);
        engine::setShown(e.priceObject, true);
        if (ifCustomization) engine::setShown(e.customizedButton, false);
    } else {
        engine::setShown(e.PlayBtn, true);
        engine::setShown(e.BuyButton, false);
        engine::setShown(e.buywithGems, false);
        engine::setShown(e.buywithWatchVideo, false);
        engine::setShown(e.priceObject, false);
        if (ifCustomization) engine::setShown(e.customizedButton, true);
    }
    // With three entries, index 0 shows only the next button, index 1 shows both and index 2 shows
    // only the previous one.
    const bool last = current + 1 >= static_cast<int32_t>(Players.size());
    engine::setShown(e.PrevBtn, current != 0);
    engine::setShown(e.NextBtn, !last);
}

void OV_PlayerSelection::checkPlayerPurchasing() {
    if (Players.size() < 2) return;
    // Starts at 1, so the first entry needs no stored purchase. The key is picked by playerID and
    // not by list position, so reordering Players keeps purchases with their IDs.
    for (size_t i = 1; i < Players.size(); ++i) {
        Players[i].Locked = engine::Prefs::getString(keys::unlockedPlayer.at(Players[i].playerID)) != keys::purchased;
    }
}

void OV_PlayerSelection::update() {
    if (!hasCurrent()) return;
    const float scale = engine::Time::timeScale();
    // This is a share per update, not per second: at scale 1 each call closes 30% of the gap,
    // leaving about 3% after ten. The clamp stops overshoot at high scales, where 4 * 0.3 would
    // give 1.2.
    const float t = std::clamp(scale * kBarRate, 0.0f, 1.0f);
    const PlayerAttributes& p = Players[static_cast<size_t>(current)];
    approach(Selection_UI.Speed_Bar, p.Speed, t);
    approach(Selection_UI.Handling_Bar, p.Health, t);
    approach(Selection_UI.Acceleration_Bar, p.Acceleration, t);
    // The camera eases only when defaultPosition is set and both objects exist. At scale 1 it
    // covers half the remaining distance and turn on each update.
    if (defaultPosition && mainCamera && cameraDefaultPosition) {
        const float c = std::clamp(scale * kCameraRate, 0.0f, 1.0f);
        engine::Transform& cam = mainCamera->transform();
        const engine::Transform& rest = cameraDefaultPosition->transform();
        cam.setPositionAndRotation(glm::mix(cam.position(), rest.position(), c),
                                   glm::slerp(cam.rotation(), rest.rotation(), c));
    }
}

// Paging stops at the last entry without wrapping, and a press there makes no sound.
void OV_PlayerSelection::Next() {
    if (current + 1 >= static_cast<int32_t>(Players.size())) return;
    ++current;
    GetPlayerInfo();
    playBtnSound();
}

void OV_PlayerSelection::Previous() {
    if (current <= 0) return;
    --current;
    GetPlayerInfo();
    playBtnSound();
}

void OV_PlayerSelection::unlockCurrent() {
    PlayerAttributes& p = Players[static_cast<size_t>(current)];
    engine::Prefs::setString(keys::unlockedPlayer.at(p.playerID), keys::purchased);
    // GetPlayerInfo re-reads the flag from the store for later entries but not for the first, so
    // it has to be cleared here for that one.
    p.Locked = false;
    GetPlayerInfo();
    playBtnSound();
}

// The balance is checked before charging because addCoins and addGems would let it go below zero.
// A balance equal to the price is enough: 500 coins buy an entry at 500 and leave 0. An entry
// flagged for neither currency returns without being unlocked.
void OV_PlayerSelection::buyPlayer() {
    if (!hasCurrent()) return;
    const PlayerAttributes& p = Players[static_cast<size_t>(current)];
    auto& data = OV_SaveData::Instance();
    if (p.UnlockThroughCoins) {
        if (data.Coins() < p.CoinsPrice) return;
        data.addCoins(-int64_t{p.CoinsPrice});
    } else if (p.UnlockThroughGems) {
        if (data.Gems() < p.CoinsPrice) return;
        data.addGems(-int64_t{p.CoinsPrice});
    } else {
        return;
    }
    unlockCurrent();
}

void OV_PlayerSelection::buyWithWatchVideo() {
    if (hasCurrent()) unlockCurrent();
}

void OV_PlayerSelection::Play() {
    if (!hasCurrent()) return;
    // Play can also be called by its registered name, so the lock is tested here and not left to
    // the hidden button.
    if (Players[static_cast<size_t>(current)].Locked) {
        engine::log::warn("entry {} is locked and cannot be played", current);
        return;
    }
    playBtnSound();
    // Stored before the scene change starts, so the next scene can already read the choice.
    OV_SaveData::Instance().setFinalPlayer(current);
    LevelStart();
}

void OV_PlayerSelection::LevelStart() {
    // Through the loading screen like every other scene change; the screen does the
    // background load and switches once it is done.
    LoadScene::showLoading(Selection_UI.LoadingScreen.get(), NextScene);
}

// Leaves the stored player as it was; browsing alone does not change the choice.
void OV_PlayerSelection::BackBtn() {
    playBtnSound();
    LoadScene::showLoading(Selection_UI.LoadingScreen.get(), PreviousScene);
}

void OV_PlayerSelection::cutmizationActive() {
    playBtnSound();
    onCustomization.invoke(gameObject());
}

void OV_PlayerSelection::playBtnSound() { OV_SoundManager::playButtonSound(); }

// unlockCurrent and LevelStart are not registered, so calls by name reach them only through
// methods that check the entry first.
void OV_PlayerSelection::reflect(engine::TypeBuilder<OV_PlayerSelection>& b) {
    b.field("PreviousScene", &OV_PlayerSelection::PreviousScene)
        .field("NextScene", &OV_PlayerSelection::NextScene)
        .field("Selection_UI", &OV_PlayerSelection::Selection_UI)
        .field("Players", &OV_PlayerSelection::Players)
        .field("current", &OV_PlayerSelection::current)
        .field("mainCamera", &OV_PlayerSelection::mainCamera)
        .field("cameraDefaultPosition", &OV_PlayerSelection::cameraDefaultPosition)
        .field("defaultPosition", &OV_PlayerSelection::defaultPosition)
        .field("ifCustomization", &OV_PlayerSelection::ifCustomization)
        .op("Next", &OV_PlayerSelection::Next)
        .op("Previous", &OV_PlayerSelection::Previous)
        .op("buyPlayer", &OV_PlayerSelection::buyPlayer)
        .op("buyWithWatchVideo", &OV_PlayerSelection::buyWithWatchVideo)
        .op("Play", &OV_PlayerSelection::Play)
        .op("BackBtn", &OV_PlayerSelection::BackBtn)
        .op("cutmizationActive", &OV_PlayerSelection::cutmizationActive)
        .op("GetPlayerInfo", &OV_PlayerSelection::GetPlayerInfo)
        .op("checkPlayerPurchasing", &OV_PlayerSelection::checkPlayerPurchasing);
}

}  // namespace game

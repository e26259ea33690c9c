/*
 * Adds the start-up components to the engine's shared registry, each under a text name equal to
 * its class name. The work happens on the first call alone.
 */
#include "game/flow/StartupTypes.h"

#include "engine/core/Registry.h"
#include "engine/ui/UiEvent.h"
#include "game/flow/LoadScene.h"
#include "game/flow/OV_GraphicSetting.h"
#include "game/flow/OV_LevelSelection.h"
#include "game/flow/OV_MainMenu.h"
#include "game/flow/OV_PlayerSelection.h"
#include "game/flow/OV_SoundManager.h"
#include "game/flow/OV_Subtitles.h"
#include "game/flow/OV_PcSettings.h"
#include "game/flow/SettingsPages.h"
#include "game/flow/SplashPanel.h"
#include "game/flow/UIClickEffectSpawner.h"
#include "game/flow/UserNameManager.h"

namespace game {

void registerStartupTypes() {
    // The flag lasts as long as the process and is set before the first registration, so a
    // repeated or nested call returns without registering a type twice.
    static bool done = false;
    if (done) return;
    done = true;
    auto& r = engine::Registry::instance();
    r.addComponent<SplashPanel>("SplashPanel");
    r.addComponent<LoadScene>("LoadScene");
    r.addComponent<OV_SoundManager>("OV_SoundManager");
    r.addComponent<OV_MainMenu>("OV_MainMenu");
    r.addComponent<OV_GraphicSetting>("OV_GraphicSetting");
    r.addComponent<OV_Subtitles>("OV_Subtitles");
    r.addComponent<OV_PcSettings>("OV_PcSettings");
    r.addComponent<SettingsPages>("SettingsPages");
    r.addComponent<UserNameManager>("UserNameManager");
    r.addComponent<UIClickEffectSpawner>("UIClickEffectSpawner");
    // The registration's result goes straight into addEventField, so the type is in the registry
    // before its onCustomization event is attached to it.
    engine::addEventField(r.addComponent<OV_PlayerSelection>("OV_PlayerSelection"), "onCustomization",
                          &OV_PlayerSelection::onCustomization);
    r.addComponent<OV_LevelSelection>("OV_LevelSelection");
}

}  // namespace game

/*
 * Applies the stored caption setting to the run's caption track and to the two switch buttons,
 * each time the component is enabled and after each press.
 */
#include "game/flow/OV_Subtitles.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "game/flow/OV_SoundManager.h"
#include "game/flow/StoreKeys.h"

namespace game {

// Only the exact text "off" turns captions off; other stored text counts as on.
bool OV_Subtitles::storedOn() { return keys::read(keys::subtitles) != "off"; }

void OV_Subtitles::awake() {
    auto& track = engine::Runtime::current().service<engine::CaptionTrack>();
    for (const auto& s : speakers) track.registerSpeaker(s);
}

// The setting may have changed in another scene's switch since this one last showed.
void OV_Subtitles::onEnable() { apply(storedOn()); }

// Sets the track and both buttons from one value, so the button shown cannot disagree with the
// captions. It does not write to the store, which lets onEnable use it too.
void OV_Subtitles::apply(bool on) {
    engine::Runtime::current().service<engine::CaptionTrack>().setEnabled(on);
    if (subtitlesOffBtn) subtitlesOffBtn->setActive(on);
    if (subtitlesOnBtn) subtitlesOnBtn->setActive(!on);
}

void OV_Subtitles::SubtitlesOn() {
    keys::write(keys::subtitles, "on");
    apply(true);
    OV_SoundManager::playButtonSound();
}

// Written before it is applied, so a later onEnable, in this scene or another, reads the same
// choice.
void OV_Subtitles::SubtitlesOff() {
    keys::write(keys::subtitles, "off");
    apply(false);
    OV_SoundManager::playButtonSound();
}

void OV_Subtitles::reflect(engine::TypeBuilder<OV_Subtitles>& b) {
    b.field("speakers", &OV_Subtitles::speakers)
        .field("subtitlesOnBtn", &OV_Subtitles::subtitlesOnBtn)
        .field("subtitlesOffBtn", &OV_Subtitles::subtitlesOffBtn)
        .op("SubtitlesOn", &OV_Subtitles::SubtitlesOn)
        .op("SubtitlesOff", &OV_Subtitles::SubtitlesOff);
}

}  // namespace game

/*
 * Keeps one sound manager alive across scenes and uses it for button clicks and for switching
 * between the menu and gameplay music. The first manager to wake claims the shared slot, adds its
 * clips to the library and puts its tracks on the music bus; a later one only marks itself and is
 * destroyed. Static callers reach the survivor through the slot.
 */
#include "game/flow/OV_SoundManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/media/AudioClipLibrary.h"
#include "game/services/InstanceSlot.h"

namespace game {

OV_SoundManager* OV_SoundManager::instance() { return InstanceSlot<OV_SoundManager>::get(); }

void OV_SoundManager::playButtonSound() {
    if (auto* s = instance()) s->onButtonClickSound(s->buttonMainSound);
}

void OV_SoundManager::awake() {
    auto& slot = InstanceSlot<OV_SoundManager>::current();
    if (slot.instance && slot.instance.get() != this) {
        // If start still runs on a manager being removed, this flag keeps it from switching on a
        // second menu track.
        duplicate_ = true;
        engine::destroy(gameObject());
        return;
    }
    slot.instance.reset(this);
    engine::dontDestroyOnLoad(gameObject());
    auto& library = engine::Runtime::current().service<engine::AudioClipLibrary>();
    // Reached only by the surviving manager, so a duplicate does not add its clips again.
    for (const auto& clip : clips) library.add(clip);
    // The two tracks are the music the music volume turns up and down.
    for (const engine::ObjRef& track : {mainMenuSound, gamePlaySound}) {
        if (!track) continue;
        for (engine::AudioSource* src : track->getComponentsInChildren<engine::AudioSource>(true)) {
            src->bus = engine::AudioBus::Music;
        }
    }
}

void OV_SoundManager::start() {
    if (!duplicate_) playMainMenuSound();
}

void OV_SoundManager::onDestroy() {
    auto& slot = InstanceSlot<OV_SoundManager>::current();
    // A duplicate is destroyed while the survivor holds the slot; without this comparison it would
    // clear the survivor's registration.
    if (slot.instance.get() == this) slot.instance.reset();
}

// A missing source or an empty clip name plays nothing, so a sound can be left unset.
void OV_SoundManager::onButtonClickSound(const std::string& Sound) {
    if (soundSource && !Sound.empty()) soundSource->playOneShot(Sound);
}

// Tracks are switched by activating their objects, with one on and the other off. A track that is
// not set is skipped.
void OV_SoundManager::playMainMenuSound() {
    if (mainMenuSound) mainMenuSound->setActive(true);
    if (gamePlaySound) gamePlaySound->setActive(false);
}

void OV_SoundManager::playGamePlaySound() {
    if (mainMenuSound) mainMenuSound->setActive(false);
    if (gamePlaySound) gamePlaySound->setActive(true);
}

void OV_SoundManager::reflect(engine::TypeBuilder<OV_SoundManager>& b) {
    b.field("buttonMainSound", &OV_SoundManager::buttonMainSound)
        .field("Dog", &OV_SoundManager::Dog)
        .field("penguine", &OV_SoundManager::penguine)
        .field("soundSource", &OV_SoundManager::soundSource)
        .field("mainMenuSound", &OV_SoundManager::mainMenuSound)
        .field("gamePlaySound", &OV_SoundManager::gamePlaySound)
        .field("clips", &OV_SoundManager::clips)
        .op("onButtonClickSound", &OV_SoundManager::onButtonClickSound)
        .op("playMainMenuSound", &OV_SoundManager::playMainMenuSound)
        .op("playGamePlaySound", &OV_SoundManager::playGamePlaySound);
}

}  // namespace game

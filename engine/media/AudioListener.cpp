#include "engine/media/AudioListener.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace engine {

namespace {
// The record is for checks, not an archive: a long session keeps the latest plays.
constexpr size_t kMaxPlays = 4096;
}  // namespace

namespace {
float clampVolume(float v) { return std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 0.0f; }
int busIndex(AudioBus bus) { return bus == AudioBus::Auto ? -1 : int(bus) - 1; }
}  // namespace

void AudioListener::setVolume(float volume) { volume_ = clampVolume(volume); }

float AudioListener::busVolume(AudioBus bus) const {
    const int i = busIndex(bus);
    return i < 0 ? 1.0f : buses_[i];
}

void AudioListener::setBusVolume(AudioBus bus, float volume) {
    if (const int i = busIndex(bus); i >= 0) buses_[i] = clampVolume(volume);
}

void AudioListener::record(Play play) {
    if (plays_.size() >= kMaxPlays) plays_.erase(plays_.begin(), plays_.begin() + kMaxPlays / 2);
    ++counts_[play.clip];
    plays_.push_back(std::move(play));
}

int AudioListener::countPlays(std::string_view clip) const {
    auto it = counts_.find(clip);
    return it == counts_.end() ? 0 : it->second;
}

void AudioListener::warnMissingClip(std::string_view clip) {
    if (missing_.insert(std::string(clip)).second) log::warn("no audio clip named '{}'; it plays as silence", clip);
}

void AudioListener::reflect(TypeBuilder<AudioListener>& b) {
    b.property("volume", &AudioListener::volume, &AudioListener::setVolume)
        .property("pause", &AudioListener::paused, &AudioListener::setPaused)
        .property("musicVolume", &AudioListener::musicVolume, &AudioListener::setMusicVolume)
        .property("effectsVolume", &AudioListener::effectsVolume, &AudioListener::setEffectsVolume)
        .property("voiceVolume", &AudioListener::voiceVolume, &AudioListener::setVoiceVolume);
}

}  // namespace engine

/*
 * Holds the volumes and pause flag that sources consult, and logs each play they report. The log
 * is trimmed, while the per-clip counts live in a separate map and so survive the trimming.
 */
#include "engine/media/AudioListener.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace engine {

namespace {
// The record is for checks, not an archive: a long session keeps the latest plays.
constexpr size_t kMaxPlays = 4096;
}  // namespace

void AudioListener::setVolume(float volume) { volume_ = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 0.0f; }

float AudioListener::busVolume(Bus bus) const {
    // A negative value becomes a huge index in this cast, so the single comparison below rejects
    // both ends of the range.
    const auto i = static_cast<size_t>(bus);
    return i < size_t(Bus::Count) ? buses_[i] : 1.0f;
}

void AudioListener::setBusVolume(Bus bus, float volume) {
    const auto i = static_cast<size_t>(bus);
    // Tested before clamping because std::clamp would let NaN through.
    if (i < size_t(Bus::Count)) buses_[i] = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 1.0f;
}

void AudioListener::record(Play play) {
    // Dropping 2048 entries at once means the costly shift of the vector happens only once per
    // 2048 plays.
    if (plays_.size() >= kMaxPlays) plays_.erase(plays_.begin(), plays_.begin() + kMaxPlays / 2);
    // Must come before the push below, which moves the clip name out of `play`.
    ++counts_[play.clip];
    plays_.push_back(std::move(play));
}

int AudioListener::countPlays(std::string_view clip) const {
    auto it = counts_.find(clip);
    return it == counts_.end() ? 0 : it->second;
}

void AudioListener::warnMissingClip(std::string_view clip) {
    // The insertion succeeds only the first time a name is seen, which limits the warning to one.
    if (missing_.insert(std::string(clip)).second) log::warn("no audio clip named '{}'; it plays as silence", clip);
}

void AudioListener::reflect(TypeBuilder<AudioListener>& b) {
    b.property("volume", &AudioListener::volume, &AudioListener::setVolume)
        .readOnly("musicVolume", [](const AudioListener& l) { return l.busVolume(Bus::Music); })
        .readOnly("effectsVolume", [](const AudioListener& l) { return l.busVolume(Bus::Effects); })
        .readOnly("voicesVolume", [](const AudioListener& l) { return l.busVolume(Bus::Voices); })
        .property("pause", &AudioListener::paused, &AudioListener::setPaused);
}

}  // namespace engine

/*
 * Stores clips in a plain vector searched by name, which add keeps free of duplicates. Lengths are
 * settled before storing, so stored clips start out with a finite length of 0 or more. A pointer
 * from find may dangle after a later add, since the vector can grow.
 */
#include "engine/media/AudioClipLibrary.h"

#include <cmath>

#include "engine/core/Log.h"

namespace engine {

bool AudioClipLibrary::add(AudioClip clip) {
    if (clip.name.empty()) {
        log::warn("an audio clip without a name was not added");
        return false;
    }
    if (!std::isfinite(clip.length) || clip.length < 0.0f) {
        log::warn("audio clip '{}' has length {}; counted as 0", clip.name, clip.length);
        clip.length = 0.0f;
    }
    // A recorded voice lasts as long as its words, as the narrator's lines do.
    if (clip.kind == AudioClip::Kind::Speech && clip.length <= 0.0f) {
        // The synthesis runs only when this pair of words and voice is new; otherwise the
        // remembered length is used.
        auto [it, fresh] = spoken_.try_emplace({clip.words, clip.voice}, 0.0f);
        if (fresh) it->second = clip.spokenSeconds();
        clip.length = it->second;
    }
    for (AudioClip& c : clips_) {
        if (c.name == clip.name) {
            c = std::move(clip);
            return true;
        }
    }
    clips_.push_back(std::move(clip));
    return true;
}

const AudioClip* AudioClipLibrary::find(std::string_view name) const {
    for (const AudioClip& c : clips_) {
        if (c.name == name) return &c;
    }
    return nullptr;
}

void AudioClipLibrary::reflect(TypeBuilder<AudioClipLibrary>& b) { b.field("clips", &AudioClipLibrary::clips_); }

}  // namespace engine

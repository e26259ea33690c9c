#include "engine/media/AudioClipLibrary.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ContentLoader.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/media/MidiScore.h"

namespace engine {

std::optional<std::filesystem::path> AudioClipLibrary::scoreFile(const AudioClip& clip) {
    const Runtime* rt = Runtime::currentOrNull();
    const ContentLoader* loader = rt ? rt->loader() : nullptr;
    return loader ? loader->findFile(clip.score) : std::nullopt;
}

float AudioClipLibrary::measure(const AudioClip& clip) const {
    if (clip.kind == AudioClip::Kind::Music) {
        const auto file = scoreFile(clip);
        std::string why = "no content folder has it";
        const auto score = file ? MidiScore::load(*file, &why) : std::nullopt;
        if (!score) {
            log::warn("music clip '{}': score '{}' cannot be read ({})", clip.name, clip.score, why);
            return 0.0f;
        }
        return float(score->length) + std::max(0.0f, clip.release);
    }
    if (clip.kind == AudioClip::Kind::Mix) {
        float end = 0.0f;
        for (const AudioClip::Layer& layer : clip.layers) {
            const AudioClip* part = find(layer.clip);
            if (!part) {
                log::warn("mix clip '{}': no clip '{}' to lay in (list it before the mix)", clip.name, layer.clip);
                continue;
            }
            end = std::max(end, std::max(0.0f, layer.at) + part->length);
        }
        return end;
    }
    return 0.0f;
}

bool AudioClipLibrary::add(AudioClip clip) {
    if (clip.name.empty()) {
        log::warn("an audio clip without a name was not added");
        return false;
    }
    if (!std::isfinite(clip.length) || clip.length < 0.0f) {
        log::warn("audio clip '{}' has length {}; counted as 0", clip.name, clip.length);
        clip.length = 0.0f;
    }
    // A recorded voice lasts as long as its words, as the narrator's lines do (kept by
    // words and voice: a scene's clips come again with every load of the scene, and
    // saying a line is the costly part of adding it); music as long as its score, a mix
    // until its last layer ends.
    if (clip.length <= 0.0f) {
        if (clip.kind == AudioClip::Kind::Speech) {
            auto [it, fresh] = spoken_.try_emplace({clip.words, clip.voice}, 0.0f);
            if (fresh) it->second = clip.spokenSeconds();
            clip.length = it->second;
        } else {
            clip.length = measure(clip);
        }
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

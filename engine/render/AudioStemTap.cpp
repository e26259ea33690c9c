/*
 * Opens one file per bus, appends each mixed block to them and closes them at the end; one that
 * fails to open stays null, so the others still record.
 */
#include "engine/render/AudioStemTap.h"

#include "engine/core/Log.h"

namespace engine {

AudioStemTap::AudioStemTap(const std::string& prefix) {
    // Must keep the order of Stems::bus, as write pairs them by index.
    const std::array<const char*, 3> names{"effects", "music", "voice"};
    for (size_t b = 0; b < files_.size(); ++b) {
        const std::string path = prefix + "." + names[b] + ".raw";
        files_[b] = std::fopen(path.c_str(), "wb");
        if (!files_[b]) log::warn("the {} bus cannot be recorded to {}", names[b], path);
    }
}

AudioStemTap::~AudioStemTap() {
    for (std::FILE* f : files_) {
        if (f) std::fclose(f);
    }
}

void AudioStemTap::write(const AudioMixer::Stems& stems) {
    for (size_t b = 0; b < files_.size(); ++b) {
        if (files_[b]) std::fwrite(stems.bus[b].data(), sizeof(float), stems.bus[b].size(), files_[b]);
    }
}

}  // namespace engine

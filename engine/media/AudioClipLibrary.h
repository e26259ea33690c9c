#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Registry.h"
#include "engine/media/AudioClip.h"

namespace engine {

// The named clips of a run (a runtime service). Content adds them at start-up; sources
// and one-shots name a clip and find its length here.
class AudioClipLibrary {
public:
    // Adds a clip, replacing one of the same name. A clip without a name is refused.
    // Speech, music and mix clips given no length are measured: the words, the score,
    // the layers (which must be in the library already).
    bool add(AudioClip clip);
    const AudioClip* find(std::string_view name) const;
    const std::vector<AudioClip>& clips() const { return clips_; }

    // The score file of a music clip, from the run's content folders.
    static std::optional<std::filesystem::path> scoreFile(const AudioClip& clip);

    static void reflect(TypeBuilder<AudioClipLibrary>& b);

private:
    float measure(const AudioClip& clip) const;

    std::vector<AudioClip> clips_;
    // How long each line took to say, by words and voice: a scene's clips come again
    // with every load of the scene, and saying a line is the costly part of adding it.
    std::map<std::pair<std::string, std::string>, float> spoken_;
};

}  // namespace engine

#pragma once

#include <map>
#include <string>
#include <utility>
#include <string_view>
#include <vector>

#include "engine/core/Registry.h"
#include "engine/media/AudioClip.h"

namespace engine {

// The named clips of a run (a runtime service). Content adds them at start-up; sources
// and one-shots name a clip and find its length here.
class AudioClipLibrary {
public:
    // Adds a clip, replacing one of the same name. A clip without a name is refused.
    bool add(AudioClip clip);
    const AudioClip* find(std::string_view name) const;
    const std::vector<AudioClip>& clips() const { return clips_; }

    static void reflect(TypeBuilder<AudioClipLibrary>& b);

private:
    std::vector<AudioClip> clips_;
    // How long each line took to say, by words and voice: a scene's clips come again
    // with every load of the scene, and saying a line is the costly part of adding it.
    std::map<std::pair<std::string, std::string>, float> spoken_;
};

}  // namespace engine

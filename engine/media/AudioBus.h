#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/TypeDesc.h"

namespace engine {

// The three groups the player's sound settings work on. A source left on Auto goes by
// its clip: music on Music, recorded or narrated words on Voice, the rest on Effects.
enum class AudioBus : int32_t { Auto, Effects, Music, Voice };

template <>
struct EnumNames<AudioBus> {
    static std::vector<std::string> names() { return {"Auto", "Effects", "Music", "Voice"}; }
};

}  // namespace engine

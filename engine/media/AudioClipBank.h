#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Registry.h"
#include "engine/media/AudioClip.h"

namespace engine {

// Clips a scene brings with it: added to the run's clip library when the object wakes,
// so the scene's sources find them however the run reached the scene. A clip of the
// same name already there is replaced.
class AudioClipBank : public Component {
public:
    std::vector<AudioClip> clips;

    void awake() override;

    static void reflect(TypeBuilder<AudioClipBank>& b);
};

}  // namespace engine

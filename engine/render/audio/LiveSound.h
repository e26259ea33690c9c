#pragma once

#include <functional>
#include <memory>

namespace engine {

// What a sound made while it plays follows: its source's pitch and controls, each
// 0..1 but pitch (1 is the sound's own).
struct LiveControls {
    float pitch = 1.0f;
    float load = 0.0f;
    float rolling = 0.0f;
    float skid = 0.0f;
};

// A sound made while it plays (an engine that follows its revs), one per playing voice.
// It glides to new controls itself, so a control that jumps between game frames does
// not step in the sound.
class LiveSound {
public:
    virtual ~LiveSound() = default;
    // Writes `frames` mono samples, roughly within -1..1.
    virtual void render(float* out, int frames, const LiveControls& controls) = 0;
};

using LiveSoundMaker = std::function<std::unique_ptr<LiveSound>()>;

}  // namespace engine

#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Registry.h"

namespace engine {

// A particle effect (sparks, a coin burst, smoke) as the game sees it: it plays for
// `duration` seconds, once or looping, and particles emitted last live on for
// `startLifetime` after emission stops. The renderer draws it from these numbers.
// It runs on game time (a paused game freezes the effect) unless useUnscaledTime is set.
// Showing the object starts it when playOnAwake is set; hiding it clears it.
class ParticleSystem : public Component {
public:
    float duration = 5.0f;
    bool loop = true;
    bool playOnAwake = true;
    float startLifetime = 1.0f;
    bool useUnscaledTime = false;

    // Starts from the beginning (again, when it is playing) or resumes after pause().
    void play();
    // Stops emitting; particles already out fade over their lifetime.
    void stop();
    void pause();
    // Removes every particle at once.
    void clear();

    // Emitting: played and neither finished, stopped nor paused.
    bool isPlaying() const { return playing_ && !paused_; }
    bool isPaused() const { return paused_; }
    // Emitting, or particles still alive.
    bool isAlive() const;
    float time() const { return time_; }
    // Times play() started the effect from the beginning, for checks.
    int playCount() const { return playCount_; }

    void onEnable() override;
    void onDisable() override;
    void update() override;

    static void reflect(TypeBuilder<ParticleSystem>& b);

private:
    bool playing_ = false;
    bool paused_ = false;
    float time_ = 0.0f;
    float sinceStop_ = 0.0f;
    bool hasParticles_ = false;
    uint64_t startFrame_ = 0;
    int playCount_ = 0;
};

}  // namespace engine

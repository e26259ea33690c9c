#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine {

// Frame timing of one run. Game time is real time multiplied by the time scale; a time
// scale of 0 pauses everything that runs on game time (physics, per-frame movement,
// timed invocations, game-time waits) while real-time waits go on.
struct TimeState {
    float timeScale = 1.0f;
    float deltaTime = 0.0f;          // scaled duration of the current frame
    float unscaledDeltaTime = 0.0f;  // real duration of the current frame
    double time = 0.0;               // game seconds since start
    double unscaledTime = 0.0;       // real seconds since start
    float fixedDeltaTime = 0.02f;    // one physics step, game seconds
    double fixedTime = 0.0;          // game time of the last physics step
    float maximumDeltaTime = 1.0f / 3.0f;  // a stalled frame counts as no more than this
    uint64_t frameCount = 0;
    bool inFixedStep = false;

    // Physics never runs more steps in one frame than the longest frame counts for, so a
    // stall does not snowball into ever longer frames.
    int maxStepsPerFrame() const {
        return fixedDeltaTime > 0.0f ? std::max(1, static_cast<int>(std::ceil(maximumDeltaTime / fixedDeltaTime))) : 1;
    }
};

// Read access to the running game's timing, for code written against the engine's
// static time facility.
namespace Time {
float deltaTime();          // the physics step inside fixedUpdate, else the frame's scaled time
float unscaledDeltaTime();
float fixedDeltaTime();
double time();
double unscaledTime();
double realtimeSinceStartup();
float timeScale();
void setTimeScale(float scale);
uint64_t frameCount();
}  // namespace Time

}  // namespace engine

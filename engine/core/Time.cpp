/*
 * Forwards to the TimeState of the current runtime; deltaTime and time answer with the fixed-step
 * values while inFixedStep is set, so the same game code works in both kinds of update.
 */
#include "engine/core/Time.h"

#include <algorithm>

#include "engine/core/Runtime.h"

namespace engine::Time {

float deltaTime() {
    const TimeState& t = Runtime::current().time();
    return t.inFixedStep ? t.fixedDeltaTime : t.deltaTime;
}
float unscaledDeltaTime() { return Runtime::current().time().unscaledDeltaTime; }
float fixedDeltaTime() { return Runtime::current().time().fixedDeltaTime; }
double time() {
    const TimeState& t = Runtime::current().time();
    return t.inFixedStep ? t.fixedTime : t.time;
}
double unscaledTime() { return Runtime::current().time().unscaledTime; }
double realtimeSinceStartup() { return Runtime::current().time().unscaledTime; }
float timeScale() { return Runtime::current().time().timeScale; }
// A negative scale is stored as 0, so -1 pauses game time instead of reversing it.
void setTimeScale(float scale) { Runtime::current().time().timeScale = std::max(0.0f, scale); }
uint64_t frameCount() { return Runtime::current().time().frameCount; }

}  // namespace engine::Time

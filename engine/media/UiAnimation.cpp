/*
 * Eases a panel's visibility between hidden and shown with a small state machine. intro() and
 * outro() record a starting visibility in from_ and begin a phase, update() adds time and ends it,
 * and visibility() works the value out on demand. The end of an outro deactivates the object, and
 * onEnable() resets the phase when it returns.
 */
#include "engine/media/UiAnimation.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

namespace engine {

namespace {
// Durations of 0 or less, infinite or not-a-number all mean no animation, and the 0 tells
// visibility() not to divide.
float safeDuration(float d) { return std::isfinite(d) && d > 0.0f ? d : 0.0f; }
}  // namespace

float UiAnimation::visibility() const {
    switch (phase_) {
        case Phase::Idle: return 1.0f;
        case Phase::Intro: {
            const float d = safeDuration(introDuration);
            const float t = d > 0.0f ? elapsed_ / d : 1.0f;
            // From 0.4 at an eased progress of 0.5 an intro gives 0.7; an outro from the same
            // point gives 0.2.
            return from_ + (1.0f - from_) * applyEase(ease, t);
        }
        case Phase::Outro: {
            const float d = safeDuration(outroDuration);
            const float t = d > 0.0f ? elapsed_ / d : 1.0f;
            return from_ * (1.0f - applyEase(ease, t));
        }
    }
    return 1.0f;
}

void UiAnimation::intro() {
    // Turning round mid-outro starts from what is on screen, so the panel never jumps.
    from_ = phase_ == Phase::Idle ? 0.0f : visibility();
    begin(Phase::Intro);
}

// Callers set from_ first, because visibility() depends on the phase and elapsed time overwritten
// here.
void UiAnimation::begin(Phase phase) {
    phase_ = phase;
    elapsed_ = 0.0f;
    // The frame that starts a phase does not count towards it, whichever order the
    // components run in.
    const Runtime* rt = Runtime::currentOrNull();
    phaseFrame_ = rt ? rt->time().frameCount : 0;
}

void UiAnimation::outro() {
    GameObject* o = gameObject();
    if (!o || !o->activeInHierarchy() || phase_ == Phase::Outro) return;
    // A disabled animation cannot run its frames; the panel still has to go.
    if (!isActiveAndEnabled() || safeDuration(outroDuration) <= 0.0f) {
        phase_ = Phase::Idle;
        o->setActive(false);
        return;
    }
    from_ = visibility();
    begin(Phase::Outro);
}

void UiAnimation::onEnable() {
    // A panel hidden mid-phase would otherwise resume it when shown again.
    phase_ = Phase::Idle;
    elapsed_ = 0.0f;
    if (playIntroOnEnable) intro();
}

void UiAnimation::update() {
    if (phase_ == Phase::Idle) return;
    const Runtime* rt = Runtime::currentOrNull();
    if (rt && rt->time().frameCount == phaseFrame_) return;
    elapsed_ += useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime();
    const float d = safeDuration(phase_ == Phase::Intro ? introDuration : outroDuration);
    if (elapsed_ < d) return;
    // Read before the phase is reset; the object is deactivated last, once the state is already
    // Idle.
    const bool hide = phase_ == Phase::Outro;
    phase_ = Phase::Idle;
    if (hide) gameObject()->setActive(false);
}

void UiAnimation::reflect(TypeBuilder<UiAnimation>& b) {
    b.field("effect", &UiAnimation::effect)
        .field("introDuration", &UiAnimation::introDuration)
        .field("outroDuration", &UiAnimation::outroDuration)
        .field("playIntroOnEnable", &UiAnimation::playIntroOnEnable)
        .field("useUnscaledTime", &UiAnimation::useUnscaledTime)
        .field("ease", &UiAnimation::ease)
        .op("Intro", &UiAnimation::intro)
        .op("Outro", &UiAnimation::outro);
}

}  // namespace engine

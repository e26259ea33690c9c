/*
 * Keeps the clock of an effect and draws nothing: update() advances time_ while emitting and
 * sinceStop_ afterwards, and isAlive() compares the latter with startLifetime. play(), stop(),
 * pause() and clear() change the state that the next update() works from.
 */
#include "engine/media/ParticleSystem.h"

#include <cmath>

#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

namespace engine {

void ParticleSystem::play() {
    if (paused_ && playing_) {
        paused_ = false;
        return;
    }
    playing_ = true;
    paused_ = false;
    hasParticles_ = true;
    time_ = 0.0f;
    sinceStop_ = 0.0f;
    const Runtime* rt = Runtime::currentOrNull();
    startFrame_ = rt ? rt->time().frameCount : 0;
    ++playCount_;
}

void ParticleSystem::stop() {
    // A second stop() must not restart the fade of particles already out.
    if (playing_) sinceStop_ = 0.0f;
    playing_ = false;
    paused_ = false;
}

void ParticleSystem::pause() {
    if (playing_) paused_ = true;
}

void ParticleSystem::clear() {
    hasParticles_ = false;
    if (!playing_) sinceStop_ = 0.0f;
}

bool ParticleSystem::isAlive() const {
    if (playing_) return true;
    return hasParticles_ && sinceStop_ < startLifetime;
}

void ParticleSystem::onEnable() {
    if (playOnAwake) play();
}

void ParticleSystem::onDisable() {
    stop();
    clear();
}

void ParticleSystem::update() {
    if (paused_) return;
    const Runtime* rt = Runtime::currentOrNull();
    // The frame that started the effect is not counted, so time_ still reads 0 when it ends.
    if (rt && rt->time().frameCount == startFrame_ && playing_) return;
    const float dt = useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime();
    if (!playing_) {
        if (hasParticles_) sinceStop_ += dt;
        return;
    }
    time_ += dt;
    hasParticles_ = true;
    // A zero, negative or non-finite duration becomes 0 and ends at the first counted update even
    // when looping, as fmod by 0 would give NaN.
    const float d = std::isfinite(duration) && duration > 0.0f ? duration : 0.0f;
    if (time_ < d) return;
    if (loop && d > 0.0f) {
        time_ = std::fmod(time_, d);
    } else {
        // The overshoot counts as fading: with d = 5 and time_ = 5.02, sinceStop_ starts at 0.02.
        playing_ = false;
        sinceStop_ = time_ - d;
        time_ = d;
    }
}

void ParticleSystem::reflect(TypeBuilder<ParticleSystem>& b) {
    b.field("duration", &ParticleSystem::duration)
        .field("loop", &ParticleSystem::loop)
        .field("playOnAwake", &ParticleSystem::playOnAwake)
        .field("startLifetime", &ParticleSystem::startLifetime)
        .field("useUnscaledTime", &ParticleSystem::useUnscaledTime)
        .readOnly("isPlaying", &ParticleSystem::isPlaying)
        .op("Play", &ParticleSystem::play)
        .op("Stop", &ParticleSystem::stop)
        .op("Pause", &ParticleSystem::pause)
        .op("Clear", &ParticleSystem::clear);
}

}  // namespace engine

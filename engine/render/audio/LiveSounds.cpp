#include "engine/render/audio/LiveSounds.h"

#include <atomic>

#include "engine/media/AudioClip.h"

namespace engine {

LiveSoundMaker LiveSounds::maker(const AudioClip& clip, int rate) {
    const float f = clip.frequency > 0.0f ? clip.frequency : 30.0f;
    const int variant = clip.variant;
    // Every voice gets its own noise, so two trucks side by side do not phase.
    auto seed = std::make_shared<std::atomic<unsigned>>(1u + unsigned(variant) * 977u);
    if (clip.effect == "engine") return [=] { return makeEngineVoice(rate, f, variant, seed->fetch_add(7919u)); };
    if (clip.effect == "rotor") return [=] { return makeRotorVoice(rate, f, seed->fetch_add(7919u)); };
    if (clip.effect == "hum") return [=] { return makeHumVoice(rate, f, seed->fetch_add(7919u)); };
    return nullptr;
}

}  // namespace engine

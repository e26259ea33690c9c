#include "engine/render/AudioBridge.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/media/AudioClip.h"
#include "engine/media/AudioClipLibrary.h"
#include "engine/media/AudioListener.h"
#include "engine/media/AudioSource.h"
#include "engine/media/AudioSourceList.h"
#include "engine/media/Narrator.h"
#include "engine/media/SpeechSynth.h"
#include "engine/scene3d/Camera.h"
#include "engine/scene3d/SceneRenderables.h"
#include "engine/world/minimap/MinimapCamera.h"

namespace engine {

namespace {

constexpr double kSameStart = 0.1;  // seconds: two reports of one sound's start differ by less
// Even a sound from straight beside the player reaches the far ear a little.
constexpr float kWidestPan = 0.85f;

AudioBus busOf(const AudioSource& s, const AudioClip& clip) {
    if (s.bus != AudioBus::Auto) return s.bus;
    switch (clip.kind) {
        case AudioClip::Kind::Music: return AudioBus::Music;
        case AudioClip::Kind::Speech: return AudioBus::Voice;
        default: return AudioBus::Effects;
    }
}

}  // namespace

std::vector<float> AudioBridge::resample(const std::vector<int16_t>& in, int fromRate, int toRate) {
    if (in.empty() || fromRate <= 0 || toRate <= 0) return {};
    const double ratio = double(fromRate) / double(toRate);
    const size_t n = size_t(std::ceil(double(in.size()) / ratio));
    std::vector<float> out(n);
    for (size_t i = 0; i < n; ++i) {
        const double src = double(i) * ratio;
        const size_t j = std::min(size_t(src), in.size() - 1);
        const size_t k = std::min(j + 1, in.size() - 1);
        const double t = src - double(j);
        out[i] = float((double(in[j]) * (1.0 - t) + double(in[k]) * t) / 32768.0);
    }
    return out;
}

float AudioBridge::attenuation(float distance, float minDistance, float maxDistance) {
    const float near = std::max(0.01f, std::isfinite(minDistance) ? minDistance : 1.0f);
    const float far = std::max(near, std::isfinite(maxDistance) ? maxDistance : 500.0f);
    if (!std::isfinite(distance) || distance >= far) return 0.0f;
    if (distance <= near) return 1.0f;
    const float edge = std::clamp((far - distance) / (0.25f * (far - near)), 0.0f, 1.0f);
    return near / distance * edge;
}

uint64_t AudioBridge::trackFor(uint64_t source, const std::string& clip, bool loop, double began) {
    for (Track& t : tracks_) {
        if (t.seen || t.source != source || t.clip != clip || t.loop != loop) continue;
        if (!loop && std::abs(t.began - began) > kSameStart) continue;
        t.seen = true;
        return t.id;
    }
    tracks_.push_back(Track{source, clip, loop, began, nextId_++, true});
    return tracks_.back().id;
}

void AudioBridge::followCamera(AudioListener& listener) {
    SceneRenderables* renderables = SceneRenderables::find();
    if (!renderables) return;
    // The view the player sees: the deepest camera that fills the window, as drawn.
    const Camera* live = nullptr;
    for (const Camera* c : renderables->cameras()) {
        const GameObject* o = c->gameObject();
        if (!c->fillsWindow() || (o && o->getComponent<MinimapCamera>())) continue;
        if (!live || c->depth >= live->depth) live = c;
    }
    if (!live) return;
    listener.setPose(AudioListener::Pose{live->transform().position(), live->transform().forward(),
                                         live->transform().right()});
}

AudioBridge::Placement AudioBridge::place(const AudioSource& s, const AudioListener* listener) {
    const float blend = std::isfinite(s.spatialBlend) ? std::clamp(s.spatialBlend, 0.0f, 1.0f) : 0.0f;
    if (blend <= 0.0f || !listener || !s.gameObject()) return {};
    const AudioListener::Pose& ears = listener->pose();
    const glm::vec3 away = s.transform().position() - ears.position;
    const float distance = glm::length(away);
    const float gain = attenuation(distance, s.minDistance, s.maxDistance);
    float pan = 0.0f;
    if (distance > 0.05f && glm::length(ears.right) > 0.5f) {
        pan = std::clamp(glm::dot(away / distance, glm::normalize(ears.right)), -1.0f, 1.0f) * kWidestPan;
    }
    return Placement{1.0f + (gain - 1.0f) * blend, pan * blend};
}

void AudioBridge::update(Runtime& rt) {
    AudioListener* listener = rt.findService<AudioListener>();
    const AudioClipLibrary* library = rt.findService<AudioClipLibrary>();
    const bool listenerPaused = listener && listener->paused();
    const double now = rt.time().unscaledTime;
    if (listener) {
        followCamera(*listener);
        mixer_.setMasterVolume(listener->volume());
        for (AudioBus b : {AudioBus::Effects, AudioBus::Music, AudioBus::Voice}) mixer_.setBusVolume(b, listener->busVolume(b));
    }
    for (Track& t : tracks_) t.seen = false;
    std::vector<AudioMixer::Voice> voices;
    AudioSourceList* sources = rt.findService<AudioSourceList>();
    if (library && sources) {
        for (AudioSource* src : sources->live()) {
            if (!src->isActiveAndEnabled()) continue;
            if (listenerPaused && !src->ignoreListenerPause) continue;
            const Placement where = place(*src, listener);
            for (const AudioSource::Voice& v : src->voices()) {
                const AudioClip* clip = library->find(v.clip);
                if (!clip || clip->length <= 0.0f) continue;
                const ClipRenderer::Made made = renderer_.make(*clip, *library);
                if (!made) continue;
                const float rate = std::clamp(v.pitch, 0.05f, 4.0f);
                const uint64_t id = trackFor(src->id(), v.clip, v.loop, now - double(v.position) / rate);
                AudioMixer::Voice mv;
                mv.id = id;
                mv.samples = made.samples;
                mv.live = made.live;
                mv.position = v.position;
                mv.volume = v.volume * where.gain;
                mv.pitch = made.live ? v.pitch : rate;
                mv.pan = where.pan;
                mv.bus = busOf(*src, *clip);
                mv.loop = v.loop;
                mv.controls = LiveControls{v.pitch, src->load, src->rolling, src->skid};
                voices.push_back(std::move(mv));
            }
        }
    }
    std::erase_if(tracks_, [](const Track& t) { return !t.seen; });
    mixer_.setVoices(voices);

    // Music takes a moment to render, one piece after another: what plays now was asked
    // for first, above; then every other piece as soon as it is known, in the order the
    // content lists them, so a track is ready before it is switched to.
    if (library && library->clips().size() != prefetched_) {
        prefetched_ = library->clips().size();
        for (const AudioClip& c : library->clips()) {
            if (c.kind == AudioClip::Kind::Music) renderer_.make(c, *library);
        }
    }

    if (Narrator* narrator = rt.findService<Narrator>()) {
        Narrator::Pending pending = narrator->takePending();
        if (pending.restart || !pending.samples.empty()) {
            mixer_.speak(resample(pending.samples, SpeechSynth::kSampleRate, mixer_.sampleRate()), pending.restart);
        }
    }
}

}  // namespace engine

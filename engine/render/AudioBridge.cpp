/*
 * Once per update this turns what the game's audio sources are playing into the full voice list
 * for the mixer and passes on the narrator's new speech. update looks up the clip of each voice,
 * gets an id from trackFor that stays the same while the sound goes on, and takes the rendered
 * samples from samplesOf, which keeps them for reuse. Tracks that no voice claimed during an
 * update are dropped at its end, so an id lives only as long as its sound is reported without a
 * gap.
 */
#include "engine/render/AudioBridge.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Runtime.h"
#include "engine/media/AudioClip.h"
#include "engine/media/AudioClipLibrary.h"
#include "engine/media/AudioListener.h"
#include "engine/media/AudioSource.h"
#include "engine/media/Narrator.h"
#include "engine/media/SpeechSynth.h"

namespace engine {

namespace {
constexpr double kSameStart = 0.1;  // seconds: two reports of one sound's start differ by less
}

// Interpolates linearly between neighbouring input samples. Three samples going from 24000 to
// 48000 Hz give a ratio of 0.5 and six outputs: output 1 lies halfway between inputs 0 and 1, and
// output 5 repeats the last input because both indices stop there.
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

AudioMixer::Samples AudioBridge::samplesOf(const AudioClip& clip) {
    // Content may replace a clip under the same name; the key covers what shapes it.
    const std::string key = clip.name + '\x1f' + std::to_string(clip.length) + '\x1f' +
                            std::to_string(int(clip.kind)) + '\x1f' + std::to_string(clip.frequency) + '\x1f' +
                            clip.words + '\x1f' + clip.voice;
    if (auto it = rendered_.find(key); it != rendered_.end()) return it->second;
    const std::vector<int16_t> pcm = clip.render(mixer_.sampleRate());
    auto samples = std::make_shared<std::vector<float>>(pcm.size());
    for (size_t i = 0; i < pcm.size(); ++i) (*samples)[i] = float(pcm[i]) / 32768.0f;
    rendered_.emplace(key, samples);
    return samples;
}

uint64_t AudioBridge::trackFor(uint64_t source, const std::string& clip, bool loop, double began) {
    for (Track& t : tracks_) {
        // A track already claimed in this update is passed over, so two like one-shots starting
        // together still get an id each.
        if (t.seen || t.source != source || t.clip != clip || t.loop != loop) continue;
        // Loops skip this test because their computed start moves each time the position wraps.
        if (!loop && std::abs(t.began - began) > kSameStart) continue;
        t.seen = true;
        return t.id;
    }
    tracks_.push_back(Track{source, clip, loop, began, nextId_++, true});
    return tracks_.back().id;
}

void AudioBridge::update(Runtime& rt) {
    const AudioListener* listener = rt.findService<AudioListener>();
    const AudioClipLibrary* library = rt.findService<AudioClipLibrary>();
    auto gain = [listener](AudioListener::Bus bus) { return listener ? listener->gain(bus) : 1.0f; };
    const bool listenerPaused = listener && listener->paused();
    const double now = rt.time().unscaledTime;

    for (Track& t : tracks_) t.seen = false;
    std::vector<AudioMixer::Voice> voices;
    if (library) {
        for (AudioSource* src : rt.findObjectsOfType<AudioSource>()) {
            if (listenerPaused && !src->ignoreListenerPause) continue;
            for (const AudioSource::Voice& v : src->voices()) {
                const AudioClip* clip = library->find(v.clip);
                if (!clip || clip->length <= 0.0f) continue;
                // The lower bound also keeps the division by rate below away from zero.
                const float rate = std::clamp(v.pitch, 0.05f, 4.0f);
                // The start is worked back from the position: 2 seconds in at rate 2 when now is
                // 10 gives 9, and half a second later 3 seconds in gives 9 again.
                const uint64_t id = trackFor(src->id(), v.clip, v.loop, now - double(v.position) / rate);
                voices.push_back(AudioMixer::Voice{id, samplesOf(*clip), v.position, v.volume * gain(src->audibleBus()), rate, v.loop});
            }
        }
    }
    std::erase_if(tracks_, [](const Track& t) { return !t.seen; });
    // This runs even with an empty list, since leaving a voice out is what tells the mixer to end
    // it.
    mixer_.setVoices(voices);

    if (Narrator* narrator = rt.findService<Narrator>()) {
        Narrator::Pending pending = narrator->takePending();
        // A restart without samples must still get through, because it cuts off the speech already
        // queued.
        if (pending.restart || !pending.samples.empty()) {
            mixer_.speak(resample(pending.samples, SpeechSynth::kSampleRate, mixer_.sampleRate()), gain(AudioListener::Bus::Voices),
                         pending.restart);
        }
    }
}

}  // namespace engine

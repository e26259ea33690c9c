/*
 * Keeps a cursor for each playing voice and sums the voices and the queued speech into stereo
 * frames. setVoices() reconciles playing_ with the game's list, while mix() advances the cursors,
 * applies fades and removes voices that are done. The two sides may run on different threads, so
 * mutex_ guards the lists, the speech queue and the mute flag. A one-shot that reaches its end
 * passes from playing_ to finished_, where its id stays until the game stops listing it.
 */
#include "engine/render/AudioMixer.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// At 48000 Hz this is 240 frames, so each one lowers the fade by 1/240.
constexpr double kFadeSeconds = 0.005;

// Blends neighbouring samples linearly; after the last one it blends towards the first for a loop,
// else towards silence. Needs a non-empty clip and a cursor that is not negative.
float sampleAt(const std::vector<float>& s, double cursor, bool loop) {
    const size_t n = s.size();
    const size_t i = size_t(cursor);
    const float frac = float(cursor - double(i));
    const float a = s[i % n];
    const float b = (i + 1 < n) ? s[i + 1] : (loop ? s[0] : 0.0f);
    return a + (b - a) * frac;
}

double clipSeconds(const AudioMixer::Voice& v, int rate) {
    return v.samples ? double(v.samples->size()) / double(rate) : 0.0;
}

}  // namespace

AudioMixer::AudioMixer(int sampleRate) : rate_(std::max(sampleRate, 1)) {}

void AudioMixer::setVoices(const std::vector<Voice>& voices) {
    std::lock_guard<std::mutex> lock(mutex_);
    std::set<uint64_t> wanted;
    for (const Voice& v : voices) {
        if (!v.samples || v.samples->empty()) continue;
        // Recorded before the finished check, or the cleanup at the end would forget the id and
        // the next call could start the sound again.
        wanted.insert(v.id);
        if (finished_.count(v.id)) continue;
        // An ending voice is passed over, so an id listed again during its fade gets a fresh entry
        // while the old one fades out.
        auto it = std::find_if(playing_.begin(), playing_.end(),
                               [&](const Playing& p) { return p.voice.id == v.id && !p.ending; });
        const double length = clipSeconds(v, rate_);
        const double target = v.loop ? std::fmod(std::max(v.position, 0.0), length) : std::max(v.position, 0.0);
        if (it == playing_.end()) {
            if (!v.loop && target >= length) continue;
            playing_.push_back(Playing{v, target * rate_, 1.0f, false});
            continue;
        }
        const double here = it->cursor / rate_;
        double drift = std::abs(here - target);
        // Measures the shorter way round the loop: in a 2 s clip, 1.95 against 0.05 differs by
        // 0.10 rather than 1.90, so no jump follows.
        if (v.loop) drift = std::min(drift, length - drift);
        const bool sameClip = it->voice.samples == v.samples;
        it->voice.volume = v.volume;
        it->voice.pitch = v.pitch;
        it->voice.loop = v.loop;
        if (!sameClip || drift > kResyncSeconds) {
            it->voice.samples = v.samples;
            it->cursor = target * rate_;
        }
    }
    for (Playing& p : playing_) {
        if (!wanted.count(p.voice.id)) p.ending = true;
    }
    std::erase_if(finished_, [&](uint64_t id) { return !wanted.count(id); });
}

void AudioMixer::speak(const std::vector<float>& samples, float volume, bool restart) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (restart) speech_.clear();
    speech_.insert(speech_.end(), samples.begin(), samples.end());
    // Applies to everything in the queue, including speech added earlier.
    speechVolume_ = std::clamp(volume, 0.0f, 1.0f);
}

void AudioMixer::setMuted(bool muted) {
    std::lock_guard<std::mutex> lock(mutex_);
    muted_ = muted;
}

void AudioMixer::mix(float* out, int frames) {
    std::fill(out, out + size_t(std::max(frames, 0)) * 2, 0.0f);
    std::lock_guard<std::mutex> lock(mutex_);
    const float fadeStep = float(1.0 / (kFadeSeconds * rate_));
    for (Playing& p : playing_) {
        const std::vector<float>& s = *p.voice.samples;
        const double n = double(s.size());
        const double step = std::clamp(double(p.voice.pitch), 0.05, 4.0);
        const float volume = std::clamp(p.voice.volume, 0.0f, 1.0f);
        for (int i = 0; i < frames; ++i) {
            if (p.ending) {
                p.fade -= fadeStep;
                if (p.fade <= 0.0f) break;
            }
            // Checked before sampling, because one step can carry the cursor past the end. A
            // one-shot's fade drops straight to zero here, as no samples remain to fade.
            if (p.cursor >= n) {
                if (!p.voice.loop) {
                    finished_.insert(p.voice.id);
                    p.ending = true;
                    p.fade = 0.0f;
                    break;
                }
                p.cursor = std::fmod(p.cursor, n);
            }
            const float v = sampleAt(s, p.cursor, p.voice.loop) * volume * p.fade;
            // Muting skips only the output: cursors and speech still advance, so unmuting joins
            // the sounds where they would have been.
            if (!muted_) {
                out[2 * i] += v;
                out[2 * i + 1] += v;
            }
            // Pitch is the step in samples per frame: at 2 a clip plays in half the time, an
            // octave higher.
            p.cursor += step;
        }
    }
    std::erase_if(playing_, [](const Playing& p) { return p.ending && p.fade <= 0.0f; });
    for (int i = 0; i < frames && !speech_.empty(); ++i) {
        const float v = speech_.front() * speechVolume_;
        speech_.pop_front();
        if (!muted_) {
            out[2 * i] += v;
            out[2 * i + 1] += v;
        }
    }
    // Voices add up without scaling, so two at 0.7 give 1.4, cut to 1.0 here.
    for (int i = 0; i < frames * 2; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

size_t AudioMixer::voiceCount() const {
    std::lock_guard<std::mutex> lock(mutex_);
    // Voices that are fading out are not counted, though they may still be heard.
    return size_t(std::count_if(playing_.begin(), playing_.end(), [](const Playing& p) { return !p.ending; }));
}

size_t AudioMixer::queuedSpeech() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return speech_.size();
}

}  // namespace engine

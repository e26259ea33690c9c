/*
 * One mutex guards the state shared by the game side and the thread that calls mix. setVoices
 * compares the wanted list with playing_ by id and starts, updates or ends entries; speak queues
 * samples. mix then gathers voices and speech on three scratch buses, applies bus, ducking and
 * master gains, and limits the sum. Volume changes mostly set targets that mix glides towards
 * sample by sample. An ending voice stays in playing_ until its fade is over, so one id can have
 * an old and a new entry at once.
 */
#include "engine/render/AudioMixer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/MathHelpers.h"

namespace engine {

namespace {

constexpr double kFadeInSeconds = 0.004;
constexpr double kFadeOutSeconds = 0.008;
constexpr double kMusicFadeInSeconds = 0.05;
constexpr double kMusicFadeOutSeconds = 0.6;  // switching tracks crossfades over this
// This and the next three are time constants, the time to cover about 63 percent of the way, while
// the fades above are the full lengths of straight ramps.
constexpr double kGainGlideSeconds = 0.01;
constexpr double kDuckAttackSeconds = 0.08;
constexpr double kDuckReleaseSeconds = 0.6;
constexpr double kLimiterReleaseSeconds = 0.15;
constexpr float kLimiterCeiling = 0.95f;
constexpr double kSpeechCutSeconds = 0.006;

// The order matches Stems::bus. mixSpeech and the ducking in mix use 2 and 1 directly, so a change
// here must be made there too. Auto lands on effects.
size_t busIndex(AudioBus b) {
    switch (b) {
        case AudioBus::Music: return 1;
        case AudioBus::Voice: return 2;
        default: return 0;
    }
}

// The share of a one-pole glide covered in one sample, for a time constant in seconds.
float glide(double seconds, int rate) { return float(1.0 - std::exp(-1.0 / (seconds * double(rate)))); }

}  // namespace

struct AudioMixer::Playing {
    Voice voice;
    std::unique_ptr<LiveSound> live;
    double cursor = 0.0;    // frames into the buffer
    double reported = 0.0;  // seconds: where the game last said the clip was
    float fade = 0.0f;
    float fadeIn = 1.0f;   // per sample
    float fadeOut = 1.0f;  // per sample
    // A negative value can serve as the mark because the target gains are never below zero.
    float gainL = -1.0f;   // the gains the last block ended on (-1: none yet)
    float gainR = -1.0f;
    bool ending = false;
};

// The rate is a divisor throughout, so it must be at least 1.
AudioMixer::AudioMixer(int sampleRate) : rate_(std::max(sampleRate, 1)) {}

// Defined here, where Playing is complete, as the unique_ptr destructors need.
AudioMixer::~AudioMixer() = default;

// The caller holds the lock, and target is in seconds. Ready samples win over a live maker; if
// neither yields a sound, nothing is added.
void AudioMixer::startVoice(const Voice& v, double target) {
    auto p = std::make_unique<Playing>();
    p->voice = v;
    p->cursor = target * double(rate_);
    p->reported = target;
    const bool music = v.bus == AudioBus::Music;
    // At 48000 Hz a fade of 0.004 seconds takes 192 samples, so each one adds 1/192.
    p->fadeIn = float(1.0 / ((music ? kMusicFadeInSeconds : kFadeInSeconds) * double(rate_)));
    p->fadeOut = float(1.0 / ((music ? kMusicFadeOutSeconds : kFadeOutSeconds) * double(rate_)));
    if (!v.samples && v.live) p->live = v.live();
    if (!p->voice.samples && !p->live) return;
    playing_.push_back(std::move(p));
}

// The list is complete each time: a playing voice whose id is not in it starts to fade out.
void AudioMixer::setVoices(const std::vector<Voice>& voices) {
    std::lock_guard<std::mutex> lock(mutex_);
    std::set<uint64_t> wanted;
    for (const Voice& v : voices) {
        if (v.samples ? v.samples->frames() == 0 : !v.live) continue;
        wanted.insert(v.id);
        // A one-shot that has played to its end may still be reported by a slower game clock. Its
        // id counts as wanted but must not start the sound again.
        if (finished_.count(v.id)) continue;
        const double length = v.samples ? double(v.samples->frames()) / double(rate_) : 0.0;
        const double at = std::isfinite(v.position) ? std::max(v.position, 0.0) : 0.0;
        // A loop's position is folded into the clip, so 7.5 seconds in a clip of 3 becomes 1.5.
        const double target = v.loop && length > 0.0 ? std::fmod(at, length) : at;
        // Entries that are fading out are ignored, so the same id can start afresh beside its old
        // sound.
        auto it = std::find_if(playing_.begin(), playing_.end(),
                               [&](const auto& p) { return p->voice.id == v.id && !p->ending; });
        if (it == playing_.end()) {
            if (!v.loop && v.samples && target >= length) continue;
            startVoice(v, target);
            continue;
        }
        Playing& p = **it;
        if (v.samples) {
            // The game's clock may run slower than the sound card's (long frames, a
            // fixed frame time): the sound plays on at its own pace. Only a jump in the
            // game's own report says the clip was started again or moved.
            double step = target - p.reported;
            // Wrapping round is not a jump back: in a 3 second loop, going from 2.9 to 0.1 gives
            // -2.8, which becomes a step of 0.2.
            if (v.loop && length > 0.0) step = std::fmod(step + length, length);
            if (p.voice.samples != v.samples || step < 0.0 || step > kLongestReportStep) {
                // Started again: the old sound fades out under the new one.
                p.ending = true;
                startVoice(v, target);
                continue;
            }
            p.reported = target;
        }
        p.voice.volume = v.volume;
        p.voice.pitch = v.pitch;
        p.voice.pan = v.pan;
        p.voice.loop = v.loop;
        p.voice.controls = v.controls;
    }
    for (auto& p : playing_) {
        if (!wanted.count(p->voice.id)) p->ending = true;
    }
    // Once the game stops reporting an id it is forgotten, which keeps the set small and lets the
    // id play again.
    std::erase_if(finished_, [&](uint64_t id) { return !wanted.count(id); });
}

// Takes mono samples already at the mixer's rate. Without restart they follow on directly after
// what is queued.
void AudioMixer::speak(const std::vector<float>& samples, bool restart) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (restart) {
        // The cut-off line ends in a short fade instead of a click.
        const size_t n = std::min(speech_.size(), size_t(kSpeechCutSeconds * double(rate_)));
        speechTail_.assign(speech_.begin(), speech_.begin() + long(n));
        // The factor reaches exactly zero on the last sample kept.
        for (size_t i = 0; i < n; ++i) speechTail_[i] *= 1.0f - float(i + 1) / float(n);
        speech_.clear();
    }
    speech_.insert(speech_.end(), samples.begin(), samples.end());
}

bool AudioMixer::silent() const { return playing_.empty() && speech_.empty() && speechTail_.empty(); }

void AudioMixer::setMasterVolume(float volume) {
    std::lock_guard<std::mutex> lock(mutex_);
    masterTarget_ = clamp01(volume);
    // Nothing sounds yet, so nothing can click: a game that starts with its sound off
    // must not let the first moment of its music through while the volume glides down.
    if (silent()) masterGain_ = masterTarget_;
}

void AudioMixer::setBusVolume(AudioBus bus, float volume) {
    // Auto has no volume of its own; busIndex would turn it into effects and change that bus
    // instead.
    if (bus == AudioBus::Auto) return;
    std::lock_guard<std::mutex> lock(mutex_);
    busTarget_[busIndex(bus)] = clamp01(volume);
    if (silent()) busGain_[busIndex(bus)] = busTarget_[busIndex(bus)];
}

// Muting only sends the master target to zero in mix. Voices and speech keep advancing, and the
// sound glides out and back.
void AudioMixer::setMuted(bool muted) {
    std::lock_guard<std::mutex> lock(mutex_);
    muted_ = muted;
}

// Adds one block of a voice to its bus. frames must be above zero because the gain steps divide by
// it; mix returns before this otherwise.
void AudioMixer::mixVoice(Playing& p, int frames) {
    const float volume = clamp01(p.voice.volume);
    const float pan = clampSigned(p.voice.pan);
    // The nearer side stays at full volume and only the other drops: a pan of 0.5 gives 0.5 left
    // and 1 right.
    const float targetL = volume * std::min(1.0f, 1.0f - pan);
    const float targetR = volume * std::min(1.0f, 1.0f + pan);
    // The first block starts on its target gains, as the fade already softens the start.
    if (p.gainL < 0.0f) {
        p.gainL = targetL;
        p.gainR = targetR;
    }
    const float stepL = (targetL - p.gainL) / float(frames);
    const float stepR = (targetR - p.gainR) / float(frames);
    float* bus = scratchBus_[busIndex(p.voice.bus)].data();
    // Moves the fade on by one sample and returns false when an ending voice has run out. A voice
    // ended during its fade-in goes down from the level it had reached.
    auto envelope = [&p]() {
        if (p.ending) {
            p.fade -= p.fadeOut;
            return p.fade > 0.0f;
        }
        if (p.fade < 1.0f) p.fade = std::min(1.0f, p.fade + p.fadeIn);
        return true;
    };

    if (p.live) {
        scratchVoice_.assign(size_t(frames), 0.0f);
        LiveControls c = p.voice.controls;
        c.pitch = p.voice.pitch;
        p.live->render(scratchVoice_.data(), frames, c);
        for (int i = 0; i < frames; ++i) {
            if (!envelope()) break;
            p.gainL += stepL;
            p.gainR += stepR;
            const float s = scratchVoice_[size_t(i)] * p.fade;
            bus[2 * i] += s * p.gainL;
            bus[2 * i + 1] += s * p.gainR;
        }
        // Landing exactly on the targets stops rounding from building up over blocks.
        p.gainL = targetL;
        p.gainR = targetR;
        return;
    }

    const SoundBuffer& b = *p.voice.samples;
    const float* data = b.data();
    const size_t n = b.frames();
    // Read once, so frames rendered during this block are first used in the next.
    const size_t ready = b.ready();
    const bool stereo = b.channels() == 2;
    // A loop may return to its start only once the whole buffer is rendered.
    const bool wraps = p.voice.loop && ready == n;
    const double step = std::isfinite(p.voice.pitch) ? std::clamp(double(p.voice.pitch), 0.05, 4.0) : 1.0;
    for (int i = 0; i < frames; ++i) {
        if (!envelope()) break;
        if (p.cursor >= double(n)) {
            if (!wraps) {
                // Remembered so that setVoices does not start it again while it is still reported.
                if (!p.voice.loop) finished_.insert(p.voice.id);
                p.ending = true;
                // With the fade at zero, mix removes the voice after this block.
                p.fade = 0.0f;
                break;
            }
            p.cursor = std::fmod(p.cursor, double(n));
        }
        p.gainL += stepL;
        p.gainR += stepR;
        const size_t j = size_t(p.cursor);
        const float t = float(p.cursor - double(j));
        // What the renderer has not reached yet is waited for, in silence: a piece
        // starts from its beginning once the renderer is there (and a stall of the
        // renderer holds the piece, leaving no hole in it), fading in again.
        if (j >= ready) {
            p.fade = 0.0f;
            continue;
        }
        // The last frame blends into the first when looping; otherwise the last ready frame is
        // held.
        const size_t k = j + 1 < ready ? j + 1 : (wraps ? 0 : j);
        float l, r;
        if (stereo) {
            l = data[2 * j] + (data[2 * k] - data[2 * j]) * t;
            r = data[2 * j + 1] + (data[2 * k + 1] - data[2 * j + 1]) * t;
        } else {
            l = r = data[j] + (data[k] - data[j]) * t;
        }
        bus[2 * i] += l * p.fade * p.gainL;
        bus[2 * i + 1] += r * p.fade * p.gainR;
        p.cursor += step;
    }
    p.gainL = targetL;
    p.gainR = targetR;
}

// Adds the tail of a cut-off line and the new line together, so they overlap, and puts the same
// signal on both sides. A tail longer than the block carries on in the next one.
void AudioMixer::mixSpeech(int frames) {
    float* bus = scratchBus_[2].data();
    size_t tail = 0;
    for (int i = 0; i < frames; ++i) {
        if (tail >= speechTail_.size() && speech_.empty()) break;
        float v = 0.0f;
        if (tail < speechTail_.size()) v += speechTail_[tail++];
        if (!speech_.empty()) {
            v += speech_.front();
            speech_.pop_front();
        }
        bus[2 * i] += v;
        bus[2 * i + 1] += v;
    }
    speechTail_.erase(speechTail_.begin(), speechTail_.begin() + long(tail));
}

// Holds the lock for the whole block, so changes from the game side take effect between blocks.
void AudioMixer::mix(float* out, int frames, Stems* stems) {
    frames = std::max(frames, 0);
    const size_t samples = size_t(frames) * 2;
    std::fill(out, out + samples, 0.0f);
    std::lock_guard<std::mutex> lock(mutex_);
    for (auto& b : scratchBus_) b.assign(samples, 0.0f);
    if (frames == 0) return;

    // Checked before mixSpeech empties the queue, so the block in which speech runs out still
    // counts as speaking.
    bool speaking = !speech_.empty() || !speechTail_.empty();
    for (auto& p : playing_) {
        speaking = speaking || (p->voice.bus == AudioBus::Voice && !p->ending);
        mixVoice(*p, frames);
    }
    std::erase_if(playing_, [](const auto& p) { return p->ending && p->fade <= 0.0f; });
    mixSpeech(frames);

    if (stems) {
        for (auto& s : stems->bus) s.assign(samples, 0.0f);
    }
    const float masterTarget = muted_ ? 0.0f : masterTarget_;
    const float duckTarget = speaking ? kDuckedMusic : 1.0f;
    const float g = glide(kGainGlideSeconds, rate_);
    // The music steps back quickly when speech starts and returns slowly, so short pauses do not
    // make it jump.
    const float d = glide(speaking ? kDuckAttackSeconds : kDuckReleaseSeconds, rate_);
    const float release = float(std::exp(-1.0 / (kLimiterReleaseSeconds * double(rate_))));
    for (int i = 0; i < frames; ++i) {
        masterGain_ += (masterTarget - masterGain_) * g;
        duck_ += (duckTarget - duck_) * d;
        float l = 0.0f, r = 0.0f;
        for (size_t b = 0; b < 3; ++b) {
            busGain_[b] += (busTarget_[b] - busGain_[b]) * g;
            const float gain = busGain_[b] * masterGain_ * (b == 1 ? duck_ : 1.0f);
            const float bl = scratchBus_[b][2 * size_t(i)] * gain;
            const float br = scratchBus_[b][2 * size_t(i) + 1] * gain;
            if (stems) {
                stems->bus[b][2 * size_t(i)] = bl;
                stems->bus[b][2 * size_t(i) + 1] = br;
            }
            l += bl;
            r += br;
        }
        // An infinite peak would stay in the limiter's envelope for good and hold all later output
        // at zero.
        if (!std::isfinite(l)) l = 0.0f;
        if (!std::isfinite(r)) r = 0.0f;
        // A peak limiter: it reacts at once and lets go slowly, so loud moments are
        // turned down smoothly instead of being cut flat.
        const float peak = std::max(std::abs(l), std::abs(r));
        limiterEnvelope_ = peak > limiterEnvelope_ ? peak : limiterEnvelope_ * release;
        // Both sides get the same factor, which keeps the stereo balance: an envelope of 1.9 gives
        // 0.5, bringing a peak of 1.9 down to 0.95.
        const float limit = limiterEnvelope_ > kLimiterCeiling ? kLimiterCeiling / limiterEnvelope_ : 1.0f;
        out[2 * i] = std::clamp(l * limit, -1.0f, 1.0f);
        out[2 * i + 1] = std::clamp(r * limit, -1.0f, 1.0f);
    }
}

// Leaves out voices that are fading away, although they can still be heard.
size_t AudioMixer::voiceCount() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return size_t(std::count_if(playing_.begin(), playing_.end(), [](const auto& p) { return !p->ending; }));
}

// Counts samples at the mixer's rate, without the fading tail of a cut-off line.
size_t AudioMixer::queuedSpeech() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return speech_.size();
}

}  // namespace engine

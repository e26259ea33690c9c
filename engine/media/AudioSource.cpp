/*
 * Tracks which sounds a source has running and how far each has got; it produces no samples
 * itself. Both play calls go through start, which looks up the clip, captions its words and
 * records the play. After that update moves the positions on each frame and drops finished sounds,
 * and voices reports what is left for mixing. The main clip and the one-shots are kept apart
 * because looping and pausing apply only to the main clip.
 */
#include "engine/media/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/MathHelpers.h"
#include "engine/core/Runtime.h"
#include "engine/media/AudioClipLibrary.h"
#include "engine/media/AudioListener.h"
#include "engine/media/CaptionTrack.h"

namespace engine {

// Seconds of clip consumed per real second, at most 3. A pitch of -2 gives 2, and a pitch that is
// not finite counts as 1.
float AudioSource::rate() const {
    // Negative pitch plays backwards on the engine the game was written for; either
    // way the clip takes length / |pitch| to finish.
    return std::isfinite(pitch) ? std::min(std::fabs(pitch), 3.0f) : 1.0f;
}

// The volume written to the listener's record, with bus and global volume included; voices leaves
// those two out.
float AudioSource::audibleVolume(float volumeScale, const AudioListener& listener) const {
    if (mute) return 0.0f;
    return clamp01(volume) * clamp01(volumeScale) * listener.gain(audibleBus());
}

// A name the library does not know still yields a sound, with length 0, and is still recorded;
// update removes it on a later frame. The length is copied here, so replacing the clip in the
// library does not affect a sound already running.
AudioSource::Sound AudioSource::start(const std::string& clipName, float volumeScale, bool oneShot) {
    Runtime& rt = Runtime::current();
    auto& listener = rt.service<AudioListener>();
    Sound s;
    s.clip = clipName;
    s.volumeScale = volumeScale;
    s.startFrame = rt.time().frameCount;
    if (const AudioClip* c = rt.service<AudioClipLibrary>().find(clipName)) {
        s.length = std::isfinite(c->length) ? std::max(0.0f, c->length) : 0.0f;
        if (!c->words.empty()) caption(c->words, s.length);
    } else {
        listener.warnMissingClip(clipName);
    }
    AudioListener::Play p;
    p.clip = clipName;
    p.source = gameObject() ? gameObject()->path() : "";
    p.gameTime = rt.time().time;
    p.realTime = rt.time().unscaledTime;
    // A muted source's play is recorded as well, with volume 0.
    p.volume = audibleVolume(volumeScale, listener);
    p.oneShot = oneShot;
    listener.record(std::move(p));
    return s;
}

void AudioSource::caption(const std::string& words, float length) const {
    // A muted source says nothing; one that speaks over itself replaces its own line,
    // as the track keeps one line per channel.
    if (mute) return;
    // Captions last for real playing time: a 4-second clip at pitch 2 is captioned for 2 seconds.
    Runtime::current().service<CaptionTrack>().say(id(), speaker, words, length / rate());
}

void AudioSource::play() {
    if (clip.empty()) return;
    if (!isActiveAndEnabled()) {
        log::warn("audio source on {} is disabled and cannot play '{}'", gameObject() ? gameObject()->name() : "", clip);
        return;
    }
    // Replaces any main clip in progress and leaves the one-shots running.
    main_ = start(clip, 1.0f, false);
    paused_ = false;
}

void AudioSource::playOneShot(const std::string& clipName, float volumeScale) {
    if (clipName.empty()) return;
    if (!isActiveAndEnabled()) {
        log::warn("audio source on {} is disabled and cannot play '{}'", gameObject() ? gameObject()->name() : "",
                  clipName);
        return;
    }
    oneShots_.push_back(start(clipName, volumeScale, true));
}

void AudioSource::stop() {
    // Read before the sounds are cleared, so that a source with nothing running leaves the caption
    // track alone.
    const bool sounding = main_ || !oneShots_.empty();
    main_.reset();
    oneShots_.clear();
    paused_ = false;
    if (sounding) {
        // Stopping also happens on disable, so this path copes with having no current runtime or
        // no caption track.
        const Runtime* rt = Runtime::currentOrNull();
        if (CaptionTrack* track = rt ? rt->findService<CaptionTrack>() : nullptr) track->silence(id());
    }
}

// Holds the main clip at its position while one-shots play on. The flag is set only when there is
// a main clip, and play and stop both clear it.
void AudioSource::pause() {
    if (main_) paused_ = true;
}

void AudioSource::unPause() { paused_ = false; }

bool AudioSource::isPlaying() const { return (main_ && !paused_) || !oneShots_.empty(); }

// A snapshot for the mixer. A paused main clip is left out, but a muted source still lists its
// voices at volume 0, so their positions stay visible.
std::vector<AudioSource::Voice> AudioSource::voices() const {
    std::vector<Voice> out;
    const float gain = mute ? 0.0f : clamp01(volume);
    if (main_ && !paused_) out.push_back(Voice{main_->clip, main_->position, gain, pitch, loop});
    for (const Sound& s : oneShots_) out.push_back(Voice{s.clip, s.position, gain * clamp01(s.volumeScale), pitch, false});
    return out;
}

void AudioSource::onEnable() {
    if (playOnAwake) play();
}

void AudioSource::onDisable() { stop(); }

void AudioSource::update() {
    Runtime& rt = Runtime::current();
    if (rt.service<AudioListener>().paused() && !ignoreListenerPause) return;
    // The rate is read every frame, so a pitch change affects the rest of a sound already playing.
    const float dt = rt.time().unscaledDeltaTime * rate();
    const uint64_t frame = rt.time().frameCount;
    // A sound started during this frame starts counting next frame, whichever order
    // the components run in.
    auto advance = [&](Sound& s) {
        if (s.startFrame != frame) s.position += dt;
    };
    if (main_ && !paused_) {
        advance(*main_);
        if (main_->position >= main_->length) {
            // A loop of length 0 must not reach fmod, which would return NaN; it ends like a clip
            // that does not loop.
            if (loop && main_->length > 0.0f) {
                // Carries the overshoot into the next round: a 2-second loop at 2.1 continues from
                // 0.1, so the loop keeps time.
                main_->position = std::fmod(main_->position, main_->length);
            } else if (main_->startFrame != frame) {
                main_.reset();
            }
        }
    }
    // One-shots advance even while the main clip is paused.
    for (Sound& s : oneShots_) advance(s);
    oneShots_.erase(std::remove_if(oneShots_.begin(), oneShots_.end(),
                                   [&](const Sound& s) { return s.startFrame != frame && s.position >= s.length; }),
                    oneShots_.end());
}

// PlayOneShot is bound to a one-argument wrapper because a default argument is not part of a
// member pointer's type.
void AudioSource::reflect(TypeBuilder<AudioSource>& b) {
    b.field("clip", &AudioSource::clip)
        .field("volume", &AudioSource::volume)
        .field("pitch", &AudioSource::pitch)
        .field("loop", &AudioSource::loop)
        .field("playOnAwake", &AudioSource::playOnAwake)
        .field("mute", &AudioSource::mute)
        .field("ignoreListenerPause", &AudioSource::ignoreListenerPause)
        .field("speaker", &AudioSource::speaker)
        .field("bus", &AudioSource::bus)
        .readOnly("isPlaying", &AudioSource::isPlaying)
        .op("Play", &AudioSource::play)
        .op("Stop", &AudioSource::stop)
        .op("Pause", &AudioSource::pause)
        .op("UnPause", &AudioSource::unPause)
        .op("PlayOneShot", &AudioSource::playOneShotByName);
}

}  // namespace engine

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Registry.h"
#include "engine/media/AudioListener.h"

namespace engine {

// A sound emitter on an object: one main clip (music, an engine loop, a voice) and any
// number of one-shots layered on top (clicks, crashes).
//
// Sources run on real time, not game time: the pause menu sets the time scale to 0 and
// its button click and the music go on, as players expect. What stops every source at
// once is the listener's pause (AudioListener::setPaused), which the game sets
// explicitly; a source with ignoreListenerPause (the pause menu's own sounds) goes on
// even then. Disabling the source or hiding its object stops it; enabling it again
// starts the clip again when playOnAwake is set, which is how a music object is switched
// on by showing it.
class AudioSource : public Component {
public:
    // A sound the mixer should be playing now.
    struct Voice {
        std::string clip;
        float position = 0.0f;  // seconds into the clip
        float volume = 0.0f;    // source × one-shot scale, before the bus and global volumes
        float pitch = 1.0f;
        bool loop = false;
    };

    std::string clip;  // a name in the AudioClipLibrary
    float volume = 1.0f;
    float pitch = 1.0f;
    bool loop = false;
    bool playOnAwake = true;
    bool mute = false;
    bool ignoreListenerPause = false;
    // Who speaks the clips of this source that carry words (see AudioClip::words), for
    // their captions.
    std::string speaker;
    // The volume the source follows; see audibleBus.
    AudioListener::Bus bus = AudioListener::Bus::Effects;

    // The one rule for which volume a source follows: a source that speaks for someone
    // is a voice, whatever bus it names; any other follows its bus.
    AudioListener::Bus audibleBus() const { return speaker.empty() ? bus : AudioListener::Bus::Voices; }

    // Starts the main clip from its beginning (again, when it is playing).
    void play();
    // Stops the main clip and every one-shot.
    void stop();
    void pause();
    void unPause();
    void playOneShot(const std::string& clipName, float volumeScale = 1.0f);

    // True while the main clip plays (not paused) or a one-shot is sounding. A clip
    // that does not loop ends once its length has passed, slowed or sped up by pitch.
    bool isPlaying() const;
    bool isPaused() const { return paused_; }
    float time() const { return main_ ? main_->position : 0.0f; }
    std::vector<Voice> voices() const;

    void onEnable() override;
    void onDisable() override;
    void update() override;

    static void reflect(TypeBuilder<AudioSource>& b);

private:
    struct Sound {
        std::string clip;
        float length = 0.0f;
        float position = 0.0f;
        float volumeScale = 1.0f;
        uint64_t startFrame = 0;
    };

    Sound start(const std::string& clipName, float volumeScale, bool oneShot);
    void caption(const std::string& words, float length) const;
    float audibleVolume(float volumeScale, const AudioListener& listener) const;
    float rate() const;
    void playOneShotByName(const std::string& clipName) { playOneShot(clipName, 1.0f); }

    std::optional<Sound> main_;
    std::vector<Sound> oneShots_;
    bool paused_ = false;
};

}  // namespace engine

#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Registry.h"
#include "engine/media/AudioBus.h"

namespace engine {

// What the player hears, as one runtime service: the global volume (0 mutes the game,
// as the sound setting does), the volume of each bus (music, effects, voices: what a
// settings screen offers), where the ears are, the global pause, and a record of every
// clip started, for tests and scenarios. The desktop mixer multiplies every source by
// `volume()` and its bus's volume and stops advancing sources while paused. The ears
// follow the camera that fills the window; without one they stay where last set.
class AudioListener {
public:
    struct Play {
        std::string clip;
        std::string source;  // path of the source's object
        double gameTime = 0.0;
        double realTime = 0.0;
        float volume = 0.0f;  // what the player hears: source × one-shot scale × global
        bool oneShot = false;
    };

    float volume() const { return volume_; }
    // Clamped to 0..1; anything that is not a number counts as 0.
    void setVolume(float volume);
    // Clamped to 0..1 like the global volume; Auto names no bus and is ignored.
    float busVolume(AudioBus bus) const;
    void setBusVolume(AudioBus bus, float volume);

    struct Pose {
        glm::vec3 position{0.0f};
        glm::vec3 forward{0.0f, 0.0f, 1.0f};
        glm::vec3 right{1.0f, 0.0f, 0.0f};
    };
    const Pose& pose() const { return pose_; }
    void setPose(const Pose& pose) { pose_ = pose; }

    bool paused() const { return paused_; }
    void setPaused(bool paused) { paused_ = paused; }

    void record(Play play);
    // The latest plays (a long session drops the oldest half now and then).
    const std::vector<Play>& plays() const { return plays_; }
    // Plays of a clip since the run began, never dropped.
    int countPlays(std::string_view clip) const;
    // Warns once per clip name that no clip of that name exists.
    void warnMissingClip(std::string_view clip);

    static void reflect(TypeBuilder<AudioListener>& b);

private:
    float musicVolume() const { return busVolume(AudioBus::Music); }
    float effectsVolume() const { return busVolume(AudioBus::Effects); }
    float voiceVolume() const { return busVolume(AudioBus::Voice); }
    void setMusicVolume(float v) { setBusVolume(AudioBus::Music, v); }
    void setEffectsVolume(float v) { setBusVolume(AudioBus::Effects, v); }
    void setVoiceVolume(float v) { setBusVolume(AudioBus::Voice, v); }

    float volume_ = 1.0f;
    float buses_[3] = {1.0f, 1.0f, 1.0f};  // effects, music, voice
    Pose pose_;
    bool paused_ = false;
    std::vector<Play> plays_;
    std::map<std::string, int, std::less<>> counts_;
    std::set<std::string, std::less<>> missing_;
};

}  // namespace engine

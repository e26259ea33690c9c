#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Registry.h"

namespace engine {

// What the player hears, as one runtime service: the global volume (0 mutes the game,
// as the sound setting does), the global pause, and a record of every clip started, for
// tests and scenarios. The desktop mixer multiplies every source by `volume()` and
// stops advancing sources while paused.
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
    float volume_ = 1.0f;
    bool paused_ = false;
    std::vector<Play> plays_;
    std::map<std::string, int, std::less<>> counts_;
    std::set<std::string, std::less<>> missing_;
};

}  // namespace engine

#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Registry.h"

namespace engine {

// What the player hears, as one runtime service: the global volume (0 mutes the game,
// as the sound setting does), a volume for each bus (music, effects, voices), the
// global pause, and a record of every clip started, for tests and scenarios. The
// desktop mixer multiplies every source by `gain(its bus)` and stops advancing sources
// while paused.
class AudioListener {
public:
    // Which volume a sound follows. A source says its own (AudioSource::bus); the
    // narrator's lines are voices.
    enum class Bus : int32_t { Effects, Music, Voices, Count };

    struct Play {
        std::string clip;
        std::string source;  // path of the source's object
        double gameTime = 0.0;
        double realTime = 0.0;
        float volume = 0.0f;  // what the player hears: source × one-shot scale × bus × global
        bool oneShot = false;
    };

    float volume() const { return volume_; }
    // Clamped to 0..1; anything that is not a number counts as 0.
    void setVolume(float volume);
    float busVolume(Bus bus) const;
    // Clamped to 0..1; anything that is not a number counts as 1.
    void setBusVolume(Bus bus, float volume);
    // What a sound on `bus` is multiplied by: the global volume times the bus's.
    float gain(Bus bus) const { return volume_ * busVolume(bus); }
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
    float buses_[size_t(Bus::Count)] = {1.0f, 1.0f, 1.0f};
    bool paused_ = false;
    std::vector<Play> plays_;
    std::map<std::string, int, std::less<>> counts_;
    std::set<std::string, std::less<>> missing_;
};

template <>
struct EnumNames<AudioListener::Bus> {
    static std::vector<std::string> names() { return {"Effects", "Music", "Voices"}; }
};

}  // namespace engine

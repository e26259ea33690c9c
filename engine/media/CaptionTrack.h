#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Registry.h"
#include "engine/core/TypeDesc.h"

namespace engine {

// What the voices of a run are saying, for the screen (a runtime service): the
// narrator and every sound that carries words hand their lines here, and a caption view
// shows them while they sound. Time is real time, as the voices themselves run on it.
//
// A channel is one voice (the narrator, one audio source) and says one thing at a time,
// so its new line replaces whatever it still showed or had waiting. Lines of different
// channels stand together, up to kMaxShown; a line beyond that waits for a place and is
// then shown for its whole length, since a reader needs it as long as a listener did.
// Switched off, the track drops what it holds and takes nothing new.
class CaptionTrack {
public:
    static constexpr uint64_t kNarratorChannel = 0;  // object ids, the other channels, start at 1
    static constexpr size_t kMaxShown = 2;
    static constexpr size_t kMaxWaiting = 4;

    struct Caption {
        uint64_t channel = 0;
        std::string speaker;  // a registered speaker id, or a name shown as it is; "" for none
        std::string text;
        double from = 0.0;    // real time it went up
        double until = 0.0;   // real time it goes
        float seconds = 0.0f;  // how long it is spoken
    };

    struct Speaker {
        std::string id;
        std::string name;
        Color color{1.0f};

        static void reflect(RecordBuilder<Speaker>& r);
    };

    void setEnabled(bool on);
    bool enabled() const { return enabled_; }

    // `channel` starts saying `text`, which lasts `seconds`; an empty text or no length
    // only silences the channel.
    void say(uint64_t channel, std::string speaker, std::string text, float seconds, double now);
    void say(uint64_t channel, std::string speaker, std::string text, float seconds);
    // The voice on `channel` stopped before its end.
    void silence(uint64_t channel, double now);
    void silence(uint64_t channel);

    // Ends the lines that are over by `now` and lets waiting ones take their places.
    void advance(double now);
    // Oldest first, as of the last advance.
    const std::vector<Caption>& shown() const { return shown_; }
    size_t waiting() const { return waiting_.size(); }

    // Speakers the game names and colours; a speaker id not registered is its own name.
    void registerSpeaker(Speaker speaker);
    const Speaker* speaker(std::string_view id) const;
    std::string displayName(std::string_view id) const;

    // The captions up now, one line each, "NAME: words" (or just the words); for
    // scenarios and logs.
    std::string text() const;

    static void reflect(TypeBuilder<CaptionTrack>& b);

private:
    static double realNow();
    void drop(uint64_t channel);

    bool enabled_ = true;
    std::vector<Caption> shown_;
    std::deque<Caption> waiting_;
    std::vector<Speaker> speakers_;
};

}  // namespace engine

#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Registry.h"
#include "engine/media/SpeechSynth.h"

namespace engine {

// The narrator voice of a run (a runtime service): set the rate, the pitch and the line,
// then speak it with the female or the male voice. Rate and pitch stay as set until set
// again; 1 is normal for both. Speaking cuts off whatever line is still being spoken.
//
// Every spoken line is recorded, with or without a working voice, so scenarios can
// check what was said, and captioned on the run's CaptionTrack under the speaker set
// for it. A line lasts as long as its samples; with no voice, as long as it would take
// at the speech rate (estimateSeconds), so captions and isSpeaking() keep the same
// pace either way. The samples of the line being spoken wait in takePending() for
// the desktop audio output; a headless run simply never takes them, and since each line
// replaces the last, they never pile up. When espeak-ng cannot start the narrator says
// so once in the log and goes on recording in silence.
class Narrator {
public:
    enum class Voice : int32_t { Female, Male };
    static constexpr const char* kFemaleVoice = "en+f3";
    static constexpr const char* kMaleVoice = "en+m3";

    struct Line {
        std::string text;
        std::string speaker;
        std::string caption;  // what its caption reads; "" reads the spoken text
        Voice voice = Voice::Female;
        float rate = 1.0f;
        float pitch = 1.0f;
        double gameTime = 0.0;
        double realTime = 0.0;
        float seconds = 0.0f;      // length of the spoken audio, or its estimate when silent
        bool interrupted = false;  // a later line cut it off before its end
    };

    struct Pending {
        bool restart = false;  // a new line began: drop what the output still holds
        std::vector<int16_t> samples;
    };

    Narrator();
    explicit Narrator(std::unique_ptr<SpeechSynth> synth);

    // Not-a-number is ignored; the voice library clamps the rest to what it can do.
    void setRate(float rate);
    void setPitch(float pitch);
    void setLine(std::string text);
    // Who says the next line, for its caption (a speaker id of the CaptionTrack or a
    // name); it applies to that line only, so one voice's name never sticks to another's.
    void setSpeaker(std::string speaker);
    // What the next line's caption reads, when the words said are not what a player
    // reads (a sign spoken as a word, a figure read out); for that line only, like the
    // speaker. What is said, and recorded as said, stays the line itself.
    void setCaption(std::string caption);
    float rate() const { return rate_; }
    float pitch() const { return pitch_; }
    const std::string& line() const { return line_; }

    void speakFemale() { speak(Voice::Female); }
    void speakMale() { speak(Voice::Male); }
    // An empty line silences the current one and records nothing.
    void speak(Voice voice);
    void stop();

    // A line is still sounding (by real time since it began).
    bool isSpeaking() const;

    const std::vector<Line>& spokenLines() const { return lines_; }
    // Lines spoken at or after a game time.
    size_t countSince(double gameTime) const;
    bool hasSaid(std::string_view text, std::optional<Voice> voice = std::nullopt) const;

    Pending takePending();
    // How long `text` takes to say at `rate` (1 normal) when no samples tell: the pace
    // of the voice library at that rate, with its short lead-in and tail.
    static float estimateSeconds(std::string_view text, float rate);
    const SpeechSynth& synth() const { return *synth_; }

    static void reflect(TypeBuilder<Narrator>& b);

private:
    static double realNow();
    static double gameNow();

    std::unique_ptr<SpeechSynth> synth_;
    float rate_ = 1.0f;
    float pitch_ = 1.0f;
    std::string line_;
    std::string speaker_;
    std::string caption_;
    std::vector<Line> lines_;
    Pending pending_;
    double speakingUntil_ = 0.0;  // real time
    bool warnedVoice_[2] = {false, false};
};

}  // namespace engine

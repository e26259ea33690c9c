/*
 * Turns the line that has been set into samples, a caption and a record of what was said. speak()
 * first stops the current line, uses up the speaker and caption set for this one, then has the
 * synthesiser make the samples. Their length, or an estimate without them, decides how long
 * isSpeaking() holds and the caption stands. The samples stay in pending_ until takePending()
 * collects them or the next stop() drops them.
 */
#include "engine/media/Narrator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/media/CaptionTrack.h"

namespace engine {

namespace {
constexpr float kNormalWordsPerMinute = 175.0f;
constexpr float kNormalPitch = 50.0f;
// The voice library's word rate and the range it clamps to (80 to 450 words a minute).
constexpr float kSlowestRate = 80.0f / kNormalWordsPerMinute;
// With 175 words as rate 1, the limits come to about 0.46 and 2.57.
constexpr float kFastestRate = 450.0f / kNormalWordsPerMinute;
// Measured on the narrator's voices at the normal rate: about twenty characters a
// second, plus a quarter second of lead-in and tail.
constexpr float kCharactersPerSecond = 20.0f;
constexpr float kLeadSeconds = 0.25f;
}  // namespace

Narrator::Narrator() : Narrator(std::make_unique<SpeechSynth>()) {}

Narrator::Narrator(std::unique_ptr<SpeechSynth> synth) : synth_(std::move(synth)) {
    if (!synth_) synth_ = SpeechSynth::silent("no speech synthesiser");
    if (!synth_->available()) {
        log::warn("narrator is silent: {}; spoken lines are still recorded", synth_->problem());
    }
}

void Narrator::setRate(float rate) {
    // Infinities are ignored as well as NaN; the rate set before stays.
    if (std::isfinite(rate)) rate_ = rate;
}

void Narrator::setPitch(float pitch) {
    if (std::isfinite(pitch)) pitch_ = pitch;
}

void Narrator::setLine(std::string text) { line_ = std::move(text); }

void Narrator::setSpeaker(std::string speaker) { speaker_ = std::move(speaker); }

void Narrator::setCaption(std::string caption) { caption_ = std::move(caption); }

float Narrator::estimateSeconds(std::string_view text, float rate) {
    size_t characters = 0;
    for (unsigned char c : text) {
        // "né" is three bytes in UTF-8 but counts as two characters.
        if ((c & 0xC0) != 0x80) ++characters;  // UTF-8 continuation bytes do not count
    }
    if (characters == 0) return 0.0f;
    // Forty characters take 0.25 + 40 / 20 = 2.25 seconds at rate 1. A rate of 4 is held to about
    // 2.57, giving roughly 1.03.
    const float r = std::isfinite(rate) ? std::clamp(rate, kSlowestRate, kFastestRate) : 1.0f;
    return kLeadSeconds + static_cast<float>(characters) / (kCharactersPerSecond * r);
}

double Narrator::realNow() {
    const Runtime* rt = Runtime::currentOrNull();
    return rt ? rt->time().unscaledTime : 0.0;
}

double Narrator::gameNow() {
    const Runtime* rt = Runtime::currentOrNull();
    return rt ? rt->time().time : 0.0;
}

void Narrator::stop() {
    const double now = realNow();
    // A line that already ran its full time is not marked, so this must be checked before
    // speakingUntil_ is moved to now.
    if (!lines_.empty() && now < speakingUntil_) lines_.back().interrupted = true;
    speakingUntil_ = now;
    pending_.samples.clear();
    // Stays set until takePending(), so the output learns of the cut even when no new samples
    // follow.
    pending_.restart = true;
    const Runtime* rt = Runtime::currentOrNull();
    if (CaptionTrack* track = rt ? rt->findService<CaptionTrack>() : nullptr) {
        track->silence(CaptionTrack::kNarratorChannel, now);
    }
}

void Narrator::speak(Voice voice) {
    stop();
    // Both are taken before the empty-line check, so an empty line uses them up too and they
    // cannot pass to a later one. The clear() is needed because a moved-from string may still hold
    // text.
    std::string speaker = std::move(speaker_);
    speaker_.clear();
    std::string caption = std::move(caption_);
    caption_.clear();
    if (line_.empty()) return;
    Line l;
    l.text = line_;
    l.speaker = std::move(speaker);
    l.caption = std::move(caption);
    l.voice = voice;
    l.rate = rate_;
    l.pitch = pitch_;
    l.gameTime = gameNow();
    l.realTime = realNow();
    if (synth_->available()) {
        const char* name = voice == Voice::Female ? kFemaleVoice : kMaleVoice;
        // Rate 1.2 asks for 210 words a minute, and pitch 1.2 below for 60. Clamping before
        // rounding keeps extreme values within what an int holds.
        const int wpm = static_cast<int>(std::lround(std::clamp(rate_ * kNormalWordsPerMinute, 0.0f, 1000.0f)));
        const int pitch = static_cast<int>(std::lround(std::clamp(pitch_ * kNormalPitch, 0.0f, 100.0f)));
        SpeechSynth::Result r = synth_->synthesize(line_, name, wpm, pitch);
        // One flag per voice, shared by both warnings, so a voice is complained about at most
        // once.
        bool& warned = warnedVoice_[voice == Voice::Female ? 0 : 1];
        if (r.ok && !r.voiceApplied && !warned) {
            log::warn("narrator voice {} is not installed; speaking with the base voice", name);
            warned = true;
        }
        if (!r.ok && !warned) {
            log::warn("narrator could not speak with voice {}", name);
            warned = true;
        }
        l.seconds = static_cast<float>(r.samples.size()) / static_cast<float>(SpeechSynth::kSampleRate);
        pending_.samples = std::move(r.samples);
    }
    // Covers a synthesiser that is unavailable as well as one that returned no samples.
    if (l.seconds <= 0.0f) l.seconds = estimateSeconds(l.text, l.rate);
    speakingUntil_ = l.realTime + l.seconds;
    if (Runtime* rt = Runtime::currentOrNull()) {
        rt->service<CaptionTrack>().say(CaptionTrack::kNarratorChannel, l.speaker,
                                        l.caption.empty() ? l.text : l.caption, l.seconds, l.realTime);
    }
    // Comes last because moving the line empties its strings, which the caption call above still
    // reads.
    lines_.push_back(std::move(l));
}

bool Narrator::isSpeaking() const { return realNow() < speakingUntil_; }

size_t Narrator::countSince(double gameTime) const {
    return static_cast<size_t>(
        std::count_if(lines_.begin(), lines_.end(), [&](const Line& l) { return l.gameTime >= gameTime; }));
}

// Compares the whole spoken text exactly; a caption that differs from it is not looked at.
bool Narrator::hasSaid(std::string_view text, std::optional<Voice> voice) const {
    return std::any_of(lines_.begin(), lines_.end(),
                       [&](const Line& l) { return l.text == text && (!voice || l.voice == *voice); });
}

Narrator::Pending Narrator::takePending() {
    Pending out = std::move(pending_);
    // Moving copies the restart flag rather than clearing it, so without this reset the next take
    // would report a restart again.
    pending_ = Pending{};
    return out;
}

void Narrator::reflect(TypeBuilder<Narrator>& b) {
    b.property("rate", &Narrator::rate, &Narrator::setRate)
        .property("pitch", &Narrator::pitch, &Narrator::setPitch)
        .property("line", &Narrator::line, &Narrator::setLine)
        .op("SetSpeaker", &Narrator::setSpeaker)
        .op("SetCaption", &Narrator::setCaption)
        .op("SpeakFemale", &Narrator::speakFemale)
        .op("SpeakMale", &Narrator::speakMale)
        .op("Stop", &Narrator::stop);
}

}  // namespace engine

/*
 * Keeps captions in two lists: the lines that are up and a queue waiting for a place. A new line
 * first takes its channel's older lines away, then goes up at once or joins the queue. Nothing
 * expires on its own: advance() ends lines and moves waiting ones up, so shown() is only as fresh
 * as the last such call, while text() brings a copy up to date first. The overloads without a time
 * read the run's unscaled clock and pass it on.
 */
#include "engine/media/CaptionTrack.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Runtime.h"

namespace engine {

double CaptionTrack::realNow() {
    const Runtime* rt = Runtime::currentOrNull();
    return rt ? rt->time().unscaledTime : 0.0;
}

// Registered speakers survive switching off; only the lines go.
void CaptionTrack::setEnabled(bool on) {
    enabled_ = on;
    if (!on) {
        shown_.clear();
        waiting_.clear();
    }
}

void CaptionTrack::drop(uint64_t channel) {
    std::erase_if(shown_, [&](const Caption& c) { return c.channel == channel; });
    std::erase_if(waiting_, [&](const Caption& c) { return c.channel == channel; });
}

void CaptionTrack::say(uint64_t channel, std::string speaker, std::string text, float seconds, double now) {
    if (!enabled_) return;
    advance(now);
    drop(channel);
    // An infinite length would hold its place for good, since its end never falls at or before
    // `now`, and NaN has no usable end.
    if (text.empty() || !std::isfinite(seconds) || seconds <= 0.0f) {
        advance(now);
        return;
    }
    // For a line that has to wait, both times are provisional; advance() sets them again from
    // `seconds` when a place comes free.
    Caption c{channel, std::move(speaker), std::move(text), now, now + seconds, seconds};
    if (shown_.size() < kMaxShown) {
        shown_.push_back(std::move(c));
        return;
    }
    waiting_.push_back(std::move(c));
    // When a fifth line joins the queue, the one that has waited longest is given up unseen.
    if (waiting_.size() > kMaxWaiting) waiting_.pop_front();
}

void CaptionTrack::say(uint64_t channel, std::string speaker, std::string text, float seconds) {
    say(channel, std::move(speaker), std::move(text), seconds, realNow());
}

void CaptionTrack::silence(uint64_t channel, double now) {
    drop(channel);
    advance(now);
}

void CaptionTrack::silence(uint64_t channel) { silence(channel, realNow()); }

void CaptionTrack::advance(double now) {
    // One ending at a time, earliest first: a waiting line takes the place from the
    // moment it came free, so what is shown does not depend on how often this runs.
    for (;;) {
        auto first = std::min_element(shown_.begin(), shown_.end(),
                                      [](const Caption& a, const Caption& b) { return a.until < b.until; });
        if (first == shown_.end() || first->until > now) return;
        const double freed = first->until;
        shown_.erase(first);
        if (waiting_.empty()) continue;
        Caption next = std::move(waiting_.front());
        waiting_.pop_front();
        // A place freed at 3.0 for a two-second line said at 2.0 shows it from 3.0 to 5.0. If
        // `now` is already 10, the loop's next turns end that line too.
        next.from = std::max(freed, next.from);
        next.until = next.from + next.seconds;
        shown_.push_back(std::move(next));
    }
}

void CaptionTrack::registerSpeaker(Speaker s) {
    if (s.id.empty()) return;
    auto it = std::find_if(speakers_.begin(), speakers_.end(), [&](const Speaker& x) { return x.id == s.id; });
    if (it != speakers_.end()) {
        *it = std::move(s);
    } else {
        speakers_.push_back(std::move(s));
    }
}

// The pointer leads into the vector, so a later registerSpeaker() can leave it dangling; use it at
// once.
const CaptionTrack::Speaker* CaptionTrack::speaker(std::string_view id) const {
    auto it = std::find_if(speakers_.begin(), speakers_.end(), [&](const Speaker& x) { return x.id == id; });
    return it == speakers_.end() ? nullptr : &*it;
}

std::string CaptionTrack::displayName(std::string_view id) const {
    if (const Speaker* s = speaker(id)) return s->name;
    // Names given as they are read as captions name speakers: in capitals.
    std::string out(id);
    for (char& ch : out) {
        // Only ASCII letters change, so "guard" reads "GUARD" and the bytes of UTF-8 letters pass
        // through whole.
        if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
    }
    return out;
}

std::string CaptionTrack::text() const {
    CaptionTrack now = *this;
    now.advance(realNow());
    std::string out;
    for (const Caption& c : now.shown_) {
        if (!out.empty()) out += '\n';
        const std::string name = displayName(c.speaker);
        if (!name.empty()) out += name + ": ";
        out += c.text;
    }
    return out;
}

void CaptionTrack::Speaker::reflect(RecordBuilder<Speaker>& r) {
    r.field("id", &Speaker::id).field("name", &Speaker::name).field("color", &Speaker::color);
}

void CaptionTrack::reflect(TypeBuilder<CaptionTrack>& b) {
    b.property("enabled", &CaptionTrack::enabled, &CaptionTrack::setEnabled).readOnly("text", &CaptionTrack::text);
}

}  // namespace engine

/*
 * Reads a MIDI file into channel messages timed in seconds. parse() checks the header, then
 * readTrack() turns each track into entries stamped with absolute ticks. The entries of all tracks
 * are sorted together, and one pass over them turns ticks into seconds, changing tempo as it meets
 * the tempo entries. A refused file gives nullopt, with the reason passed through fail() if the
 * caller wants it.
 */
#include "engine/media/MidiScore.h"

#include <algorithm>
#include <fstream>
#include <iterator>

namespace engine {

namespace {

constexpr uint32_t kDefaultTempo = 500000;  // microseconds per quarter note: 120 bpm

// Either a tempo change or a channel message, as `tempo` tells. The event's own time stays 0 until
// parse() knows the tempo map.
struct Timed {
    uint64_t tick = 0;
    bool tempo = false;
    uint32_t microsPerQuarter = 0;
    MidiScore::Event event;
};

// A cursor over part of a buffer it does not own, so the bytes must outlive it. Reading past the
// end gives 0 and does not move, which is why callers ask has() where a short read must count as
// an error.
class MidiReader {
public:
    MidiReader(const std::vector<uint8_t>& b, size_t begin, size_t end) : b_(b), at_(begin), end_(end) {}
    bool done() const { return at_ >= end_; }
    bool has(size_t n) const { return end_ - at_ >= n; }
    uint8_t byte() { return at_ < end_ ? b_[at_++] : 0; }
    uint8_t peek() const { return at_ < end_ ? b_[at_] : 0; }
    uint32_t be(int n) {
        uint32_t v = 0;
        for (int i = 0; i < n; ++i) v = (v << 8) | byte();
        return v;
    }
    // A variable-length quantity: at most four bytes, as the format allows.
    bool varlen(uint32_t& v) {
        v = 0;
        for (int i = 0; i < 4; ++i) {
            if (done()) return false;
            const uint8_t c = byte();
            // Each byte carries seven bits, and a set top bit means another follows: 0x81 0x48
            // gives 1 * 128 + 72 = 200.
            v = (v << 7) | (c & 0x7f);
            if (!(c & 0x80)) return true;
        }
        return false;
    }
    bool skip(size_t n) {
        if (!has(n)) return false;
        at_ += n;
        return true;
    }
    size_t at() const { return at_; }

private:
    const std::vector<uint8_t>& b_;
    size_t at_;
    size_t end_;
};

bool fail(std::string* error, std::string why) {
    if (error) *error = std::move(why);
    return false;
}

// One track chunk's events, appended to `out`; its end tick raises `end`.
bool readTrack(MidiReader r, std::vector<Timed>& out, uint64_t& end, std::string* error) {
    uint64_t tick = 0;
    uint8_t running = 0;
    while (!r.done()) {
        uint32_t delta = 0;
        if (!r.varlen(delta)) return fail(error, "a track ends inside an event time");
        tick += delta;
        uint8_t status = r.peek();
        // The byte is only peeked at first: without the top bit it is already data, and must stay
        // unread so that it becomes data1 below.
        if (status & 0x80) {
            r.byte();
        } else if (running) {
            status = running;  // running status: the data byte belongs to the last message
        } else {
            return fail(error, "a data byte without a message");
        }
        if (status == 0xFF) {
            const uint8_t type = r.byte();
            uint32_t len = 0;
            if (!r.varlen(len) || !r.has(len)) return fail(error, "a meta event runs past its track");
            // The three bytes are microseconds per quarter note, high byte first: 07 A1 20 is
            // 500000, or 120 bpm.
            if (type == 0x51 && len == 3) {
                Timed t;
                t.tick = tick;
                t.tempo = true;
                t.microsPerQuarter = r.be(3);
                out.push_back(t);
            } else {
                r.skip(len);
            }
            // The end-of-track event's delta is already in `tick`, so silence before it counts
            // towards the length. Bytes after it in the chunk are ignored.
            if (type == 0x2F) break;
            continue;
        }
        if (status == 0xF0 || status == 0xF7) {
            uint32_t len = 0;
            if (!r.varlen(len) || !r.skip(len)) return fail(error, "a system message runs past its track");
            continue;
        }
        if (status < 0x80 || status >= 0xF0) return fail(error, "an unknown message");
        running = status;
        const uint8_t type = status & 0xF0;
        // Program change and channel pressure carry one data byte, the other channel messages two.
        const int bytes = (type == 0xC0 || type == 0xD0) ? 1 : 2;
        if (!r.has(size_t(bytes))) return fail(error, "a message runs past its track");
        Timed t;
        t.tick = tick;
        t.event.status = status;
        t.event.data1 = r.byte() & 0x7f;
        t.event.data2 = bytes == 2 ? (r.byte() & 0x7f) : 0;
        out.push_back(t);
    }
    end = std::max(end, tick);
    return true;
}

}  // namespace

std::optional<MidiScore> MidiScore::parse(const std::vector<uint8_t>& bytes, std::string* error) {
    MidiReader head(bytes, 0, bytes.size());
    // Fourteen bytes are the four of the id, four of the length and three two-byte fields.
    if (!head.has(14) || head.be(4) != 0x4D546864u) {  // "MThd"
        fail(error, "not a MIDI file");
        return std::nullopt;
    }
    const uint32_t headerLength = head.be(4);
    const uint32_t format = head.be(2);
    const uint32_t tracks = head.be(2);
    const uint32_t division = head.be(2);
    // A set top bit in the division means SMPTE timing, which has no quarter note for a tempo to
    // scale. Format 2 holds separate sequences, which do not belong on one timeline.
    if (headerLength < 6 || format > 1 || division == 0 || (division & 0x8000)) {
        fail(error, "only format 0 and 1 files timed in ticks per quarter note are read");
        return std::nullopt;
    }
    // The header is stepped over by its stated length, as it may be longer than the six bytes
    // read.
    size_t at = 8 + headerLength;
    // Filled in file order, which the stable sort keeps for equal ticks: a tempo change in the
    // first track comes before later tracks' notes on the same tick.
    std::vector<Timed> timed;
    uint64_t endTick = 0;
    for (uint32_t i = 0; i < tracks; ++i) {
        MidiReader chunk(bytes, at, bytes.size());
        if (!chunk.has(8)) break;
        const uint32_t id = chunk.be(4);
        const uint32_t len = chunk.be(4);
        const size_t begin = chunk.at();
        if (bytes.size() - begin < len) {
            fail(error, "a track runs past the end of the file");
            return std::nullopt;
        }
        if (id == 0x4D54726Bu && !readTrack(MidiReader(bytes, begin, begin + len), timed, endTick, error)) {  // "MTrk"
            return std::nullopt;
        }
        at = begin + len;
    }
    // Tracks share one tempo map: put everything on one timeline before timing it.
    std::stable_sort(timed.begin(), timed.end(), [](const Timed& a, const Timed& b) { return a.tick < b.tick; });
    MidiScore score;
    double seconds = 0.0;
    uint64_t lastTick = 0;
    double perTick = double(kDefaultTempo) * 1e-6 / double(division);
    for (const Timed& t : timed) {
        // The gap is timed at the old tempo before a change applies. With 480 ticks per quarter at
        // 120 bpm, a change to 1000000 at tick 480 puts a note at tick 960 at 0.5 + 1.0 = 1.5
        // seconds.
        seconds += double(t.tick - lastTick) * perTick;
        lastTick = t.tick;
        if (t.tempo) {
            if (t.microsPerQuarter > 0) perTick = double(t.microsPerQuarter) * 1e-6 / double(division);
            continue;
        }
        Event e = t.event;
        e.time = seconds;
        score.events.push_back(e);
    }
    // endTick is at least the last event's tick, since every track raises it to its own final
    // tick, so the subtraction cannot wrap.
    score.length = seconds + double(endTick - lastTick) * perTick;
    return score;
}

std::optional<MidiScore> MidiScore::load(const std::filesystem::path& file, std::string* error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        fail(error, "cannot read " + file.string());
        return std::nullopt;
    }
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return parse(bytes, error);
}

}  // namespace engine

/*
 * Builds small MIDI files in memory and checks how MidiScore::parse turns them into one list of
 * events timed in seconds. The tempo changes sit in one track and the notes in another, so the
 * times come out right only if a tempo applies across tracks. Input that cannot be read must give
 * no score and an error text.
 */
#include "engine/media/MidiScore.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// Wraps a body as a MIDI chunk: four id characters, the body's size as four bytes with the highest
// first, then the body. The id must have at least four characters, since four are copied. A
// six-byte body gets the size bytes 0, 0, 0, 6.
std::vector<uint8_t> chunk(const char* id, std::vector<uint8_t> body) {
    std::vector<uint8_t> out(id, id + 4);
    const uint32_t n = uint32_t(body.size());
    for (int s = 24; s >= 0; s -= 8) out.push_back(uint8_t(n >> s));
    out.insert(out.end(), body.begin(), body.end());
    return out;
}

// Two tracks at 480 ticks a quarter: the tempo doubles after two beats (in the first
// track), and the notes of the second use running status and a two-byte delta.
std::vector<uint8_t> twoTracks() {
    std::vector<uint8_t> f = chunk("MThd", {0, 1, 0, 2, 0x01, 0xE0});
    const auto tempo = chunk("MTrk", {0x00, 0xFF, 0x51, 0x03, 0x07, 0xA1, 0x20,         // 120 bpm
                                      0x87, 0x40, 0xFF, 0x51, 0x03, 0x03, 0xD0, 0x90,   // tick 960: 240 bpm
                                      0x87, 0x40, 0xFF, 0x2F, 0x00});                    // ends at tick 1920
    const auto notes = chunk("MTrk", {0x00, 0xC0, 0x20,                                  // program 32
                                      0x00, 0x90, 60, 100,                               // C4 on at 0
                                      0x83, 0x60, 64, 90,                                // E4 on at 480, running
                                      0x87, 0x40, 0x80, 60, 0,                           // C4 off at 1440
                                      0x00, 0xFF, 0x2F, 0x00});
    f.insert(f.end(), tempo.begin(), tempo.end());
    f.insert(f.end(), notes.begin(), notes.end());
    return f;
}

}  // namespace

TEST(MidiScore, ReadsNotesOnOneTimelineThroughTempoChanges) {
    std::string error;
    const auto score = MidiScore::parse(twoTracks(), &error);
    ASSERT_TRUE(score) << error;
    // One program change, two notes on and one note off; the tempo and end-of-track entries are
    // not listed as events.
    ASSERT_EQ(score->events.size(), 4u);
    EXPECT_EQ(score->events[0].status, 0xC0);
    EXPECT_DOUBLE_EQ(score->events[1].time, 0.0);
    EXPECT_DOUBLE_EQ(score->events[2].time, 0.5) << "one beat at 120 bpm";
    EXPECT_EQ(score->events[2].status, 0x90) << "running status repeats the last message";
    EXPECT_EQ(score->events[2].data1, 64);
    // Tick 1440 is 960 ticks at 0.5 s a beat, 1.0 s, plus 480 ticks at 0.25 s a beat.
    EXPECT_DOUBLE_EQ(score->events[3].time, 1.25) << "two beats at 120, then one at 240";
    // Tick 1920 is 1.0 s plus two beats of 0.25 s; the note track already ended at 1.25 s.
    EXPECT_DOUBLE_EQ(score->length, 1.5) << "where the longest track ends";
}

TEST(MidiScore, RefusesWhatItCannotRead) {
    const struct {
        const char* what;
        std::vector<uint8_t> bytes;
    } cases[] = {
        {"not a MIDI file", {'R', 'I', 'F', 'F', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"timed in frames", chunk("MThd", {0, 1, 0, 1, 0xE7, 0x28})},
        {"cut short", [] {
             auto f = twoTracks();
             // Nine bytes are the note off and the end of the second track, whose chunk still
             // states its full size.
             f.resize(f.size() - 9);
             return f;
         }()},
    };
    for (const auto& c : cases) {
        // A fresh string for each case, so a message from an earlier one cannot satisfy the check.
        std::string error;
        EXPECT_FALSE(MidiScore::parse(c.bytes, &error)) << c.what;
        EXPECT_FALSE(error.empty()) << c.what;
    }
}

#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// The notes of a standard MIDI file (format 0 or 1, ticks per quarter note), as channel
// messages on one timeline in seconds, the tempo map applied. The length is where the
// last track ends, so a piece written as a loop says exactly how long one round is.
struct MidiScore {
    struct Event {
        double time = 0.0;   // seconds
        uint8_t status = 0;  // message type and channel (0x80..0xEF)
        uint8_t data1 = 0;
        uint8_t data2 = 0;
    };

    std::vector<Event> events;  // in time order; same-time events keep the file's order
    double length = 0.0;        // seconds

    // Nullopt for a file that is not a MIDI file this reads, with the reason in `error`.
    static std::optional<MidiScore> parse(const std::vector<uint8_t>& bytes, std::string* error = nullptr);
    static std::optional<MidiScore> load(const std::filesystem::path& file, std::string* error = nullptr);
};

}  // namespace engine

#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include "engine/render/audio/SoundBuffer.h"

namespace engine {

struct MidiScore;

// Plays standard MIDI files through FluidSynth with a General MIDI SoundFont into
// buffers at the mixer's rate, on one worker thread, a few seconds at a time, so a
// piece starts sounding within milliseconds of being asked for and loading never
// waits for it. Pieces are rendered in the order asked for.
//
// A piece without a release is a loop. Its end is rendered first, silently, so the
// notes and the reverb still ringing from it carry into the start: the buffer's last
// sample runs on into its first as the piece does into itself.
class MusicRenderer {
public:
    explicit MusicRenderer(int sampleRate);
    ~MusicRenderer();
    MusicRenderer(const MusicRenderer&) = delete;
    MusicRenderer& operator=(const MusicRenderer&) = delete;

    // The buffer the piece is rendered into: at once its full length, filling while it
    // plays (all of it before returning with `wait`). Null when the score cannot be
    // read or there is no SoundFont; says why in the log.
    std::shared_ptr<SoundBuffer> render(const std::filesystem::path& score, float release, bool wait);

    // The General MIDI SoundFont the desktop has installed, if any.
    static std::optional<std::filesystem::path> soundFont();

private:
    struct Job;
    class Synth;

    void work();
    void renderJob(Synth& synth, Job& job);

    int rate_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable done_;
    std::deque<std::shared_ptr<Job>> jobs_;
    std::atomic<bool> stopping_{false};
    bool noFont_ = false;
    std::thread worker_;
};

}  // namespace engine

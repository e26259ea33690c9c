/*
 * Renders MIDI scores to stereo buffers with FluidSynth on one background thread. render() reads
 * the score, sizes a buffer, queues a job and returns the buffer, which the worker fills in order
 * of time and publishes piece by piece so that playback can begin early. The first job that gets
 * that far starts the worker, which takes jobs one at a time in the order they came. mutex_ guards
 * the queue and the done flags but is not held while music is rendered. A release of 0 marks a
 * loop; a longer one marks a piece that ends.
 */
#include "engine/render/audio/MusicRenderer.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <mutex>

#include <fluidsynth.h>

#include "engine/core/Log.h"
#include "engine/media/MidiScore.h"

namespace engine {

namespace {

constexpr double kLoopPreroll = 4.0;     // seconds of a loop's end rendered before its start
constexpr double kPublishSeconds = 0.25;  // how much is rendered before the mixer may play it
constexpr int kBlock = 256;               // frames rendered between checks for new events
constexpr double kEndFadeSeconds = 0.05;  // a piece with a release fades over its last moment
// The synthesiser's output level: the SoundFont's loudest passages of our pieces peak
// near full scale with it, before the music source's own volume.
constexpr double kGain = 1.0;

void toLog(int level, const char* message, void*) {
    // FluidSynth numbers its levels from the most severe up, so this passes warnings and
    // everything worse.
    if (level <= FLUID_WARN) log::warn("music synthesiser: {}", message ? message : "");
}

// The log functions belong to the whole process, not to one synthesiser, so they are set only
// once.
void quietLibrary() {
    static std::once_flag once;
    std::call_once(once, [] {
        fluid_set_log_function(FLUID_PANIC, toLog, nullptr);
        fluid_set_log_function(FLUID_ERR, toLog, nullptr);
        fluid_set_log_function(FLUID_WARN, toLog, nullptr);
        fluid_set_log_function(FLUID_INFO, nullptr, nullptr);
        fluid_set_log_function(FLUID_DBG, nullptr, nullptr);
    });
}

}  // namespace

// Score, release and buffer are filled in before the job is queued; `done` changes under mutex_.
// The buffer is shared with whoever called render(), so it outlives the job if need be.
struct MusicRenderer::Job {
    MidiScore score;
    double release = 0.0;
    std::shared_ptr<SoundBuffer> buffer;
    bool done = false;
};

// One FluidSynth instance with the SoundFont loaded, owned by the worker.
class MusicRenderer::Synth {
public:
    // Failure leaves synth_ null. Callers must check ok() before reset(), send() or write(), which
    // use it unchecked.
    Synth(int rate, const std::filesystem::path& font) {
        quietLibrary();
        settings_ = new_fluid_settings();
        if (!settings_) return;
        fluid_settings_setnum(settings_, "synth.sample-rate", double(rate));
        fluid_settings_setnum(settings_, "synth.gain", kGain);
        fluid_settings_setint(settings_, "synth.polyphony", 96);
        fluid_settings_setint(settings_, "synth.reverb.active", 1);
        fluid_settings_setint(settings_, "synth.chorus.active", 1);
        // Turns off FluidSynth's own locking, so this instance must stay on the worker's thread.
        fluid_settings_setint(settings_, "synth.threadsafe-api", 0);
        // Created after the settings are filled in, since the synthesiser takes its sample rate
        // from them as it is made.
        synth_ = new_fluid_synth(settings_);
        if (synth_ && fluid_synth_sfload(synth_, font.c_str(), 1) == FLUID_FAILED) {
            delete_fluid_synth(synth_);
            synth_ = nullptr;
        }
    }
    ~Synth() {
        // The synthesiser goes first because it still refers to the settings.
        if (synth_) delete_fluid_synth(synth_);
        if (settings_) delete_fluid_settings(settings_);
    }
    Synth(const Synth&) = delete;
    Synth& operator=(const Synth&) = delete;

    bool ok() const { return synth_ != nullptr; }
    void reset() { fluid_synth_system_reset(synth_); }

    void send(const MidiScore::Event& e) {
        // The low four bits are the channel, the high four the kind: 0x93 is a note-on for channel
        // 3.
        const int ch = e.status & 0x0F;
        switch (e.status & 0xF0) {
            case 0x80: fluid_synth_noteoff(synth_, ch, e.data1); break;
            case 0x90:
                // MIDI lets a note-on with velocity 0 stand for a note-off.
                if (e.data2 == 0) {
                    fluid_synth_noteoff(synth_, ch, e.data1);
                } else {
                    fluid_synth_noteon(synth_, ch, e.data1, e.data2);
                }
                break;
            case 0xB0: fluid_synth_cc(synth_, ch, e.data1, e.data2); break;
            case 0xC0: fluid_synth_program_change(synth_, ch, e.data1); break;
            case 0xD0: fluid_synth_channel_pressure(synth_, ch, e.data1); break;
            // A bend is 14 bits, low seven first: 0 and 64 give 8192, the centre.
            case 0xE0: fluid_synth_pitch_bend(synth_, ch, e.data1 | (e.data2 << 7)); break;
            default: break;
        }
    }

    // Interleaved stereo into `out` (or thrown away when null).
    void write(float* out, int frames) {
        std::array<float, 2 * kBlock> scratch{};
        while (frames > 0) {
            const int n = std::min(frames, kBlock);
            float* to = out ? out : scratch.data();
            // Both channels go to the same array, left from index 0 and right from 1, each
            // stepping by 2. Blocks of at most kBlock frames keep the discarded sound within
            // scratch.
            fluid_synth_write_float(synth_, n, to, 0, 2, to, 1, 2);
            if (out) out += 2 * n;
            frames -= n;
        }
    }

private:
    fluid_settings_t* settings_ = nullptr;
    fluid_synth_t* synth_ = nullptr;
};

MusicRenderer::MusicRenderer(int sampleRate) : rate_(std::max(sampleRate, 1)) {}

MusicRenderer::~MusicRenderer() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Set under the lock so the worker cannot miss it between testing its condition and going
        // to sleep.
        stopping_ = true;
    }
    wake_.notify_all();
    if (worker_.joinable()) worker_.join();
}

std::optional<std::filesystem::path> MusicRenderer::soundFont() {
    // The small General MIDI font first, which the music is balanced for; the larger
    // ones where it is missing.
    for (const char* p : {"/usr/share/sounds/sf2/TimGM6mb.sf2", "/usr/share/sounds/sf2/FluidR3_GM.sf2",
                          "/usr/share/sounds/sf2/default-GM.sf2", "/usr/share/soundfonts/default.sf2"}) {
        // With an error code, a path that cannot be examined counts as absent instead of throwing.
        std::error_code ec;
        if (std::filesystem::is_regular_file(p, ec)) return std::filesystem::path(p);
    }
    return std::nullopt;
}

std::shared_ptr<SoundBuffer> MusicRenderer::render(const std::filesystem::path& file, float release, bool wait) {
    std::string why;
    // Read before the lock is taken, so a slow file holds up neither the worker nor other callers.
    auto score = MidiScore::load(file, &why);
    if (!score) {
        log::warn("music '{}' cannot be read: {}", file.string(), why);
        return nullptr;
    }
    std::unique_lock<std::mutex> lock(mutex_);
    if (noFont_) return nullptr;
    if (!worker_.joinable()) {
        if (!soundFont()) {
            // Remembered, so later calls neither search again nor repeat the warning.
            noFont_ = true;
            log::warn("no General MIDI SoundFont is installed (/usr/share/sounds/sf2); music is silent");
            return nullptr;
        }
        worker_ = std::thread([this] { work(); });
    }
    auto job = std::make_shared<Job>();
    // A negative or non-finite release becomes 0, which makes the piece a loop.
    job->release = std::isfinite(release) ? std::max(0.0f, release) : 0.0;
    const double seconds = score->length + job->release;
    // Ten seconds of score with a 2 s release at 48000 Hz take 576000 frames.
    job->buffer = std::make_shared<SoundBuffer>(2, size_t(std::ceil(seconds * double(rate_))));
    job->score = std::move(*score);
    jobs_.push_back(job);
    wake_.notify_all();
    // Waiting lets go of the lock, so the worker can take the job. Without `wait` the buffer is
    // returned while it is still being filled.
    if (wait) done_.wait(lock, [&] { return job->done; });
    return job->buffer;
}

void MusicRenderer::work() {
    const auto font = soundFont();
    Synth synth(rate_, font ? *font : std::filesystem::path());
    if (!synth.ok()) log::warn("the music synthesiser cannot start with {}; music is silent", font ? font->string() : "");
    std::unique_lock<std::mutex> lock(mutex_);
    while (true) {
        wake_.wait(lock, [&] { return stopping_ || !jobs_.empty(); });
        if (stopping_) break;
        const std::shared_ptr<Job> job = jobs_.front();
        jobs_.pop_front();
        lock.unlock();
        // Without a working synthesiser the job is still marked done below, so a waiting caller is
        // not left hanging; its buffer just gets no music.
        if (synth.ok()) renderJob(synth, *job);
        lock.lock();
        job->done = true;
        done_.notify_all();
    }
    // Jobs still queued at shutdown are marked done unrendered, to release their waiters.
    for (auto& j : jobs_) j->done = true;
    done_.notify_all();
}

void MusicRenderer::renderJob(Synth& synth, Job& job) {
    // Clears notes and controls left by the previous job.
    synth.reset();
    const auto& events = job.score.events;
    const double length = job.score.length;
    SoundBuffer& buffer = *job.buffer;
    const size_t total = buffer.frames();

    if (!(job.release > 0.0) && length > 0.0) {
        // The round before: its controls set, its last seconds played into nothing.
        const double from = std::max(0.0, length - kLoopPreroll);
        size_t at = 0;
        for (const auto& e : events) {
            // Stopping here relies on the events being in order of time.
            if (e.time >= from) break;
            // The mask maps both 0x8n and 0x9n to 0x80, so note-offs and note-ons are skipped
            // while controllers, programs and bends are sent at once.
            if ((e.status & 0xE0) != 0x80) synth.send(e);  // everything but notes
        }
        for (const auto& e : events) {
            if (e.time < from || e.time >= length) continue;
            const size_t frame = size_t(std::llround((e.time - from) * double(rate_)));
            // Sound is rendered up to the event before it is sent, so the event takes effect at
            // its own frame.
            if (frame > at) synth.write(nullptr, int(frame - at));
            at = std::max(at, frame);
            synth.send(e);
        }
        const size_t end = size_t(std::llround((length - from) * double(rate_)));
        // Runs on to the loop's very end. There is no reset after it, so notes and reverb still
        // ringing carry over into the first frames, as they would on a second round.
        if (end > at) synth.write(nullptr, int(end - at));
    }

    float* out = buffer.writable();
    const size_t publishEvery = size_t(kPublishSeconds * double(rate_));
    size_t at = 0, published = 0;
    auto renderTo = [&](size_t frame) {
        while (at < frame) {
            // Steps end on multiples of publishEvery: with 12000, a call at frame 10000 renders at
            // most 2000 before publishing.
            const size_t n = std::min(frame - at, publishEvery - (at % publishEvery));
            synth.write(out + 2 * at, int(n));
            at += n;
            if (at - published >= publishEvery || at == total) {
                buffer.publish(at);
                published = at;
            }
        }
    };
    // A piece that ends (a sting) dies away over its release; whatever still sounds at
    // the very end is faded out, so its last sample is silence and it stops without a click.
    const size_t fade = job.release > 0.0 ? std::min(total, size_t(kEndFadeSeconds * double(rate_))) : 0;
    for (const auto& e : events) {
        if (e.time >= length) break;
        if (stopping_) return;
        // Capped short of the fade, which must be rendered and scaled in one go below.
        renderTo(std::min(total - fade, size_t(std::llround(e.time * double(rate_)))));
        synth.send(e);
    }
    renderTo(total - fade);
    if (fade > 0) {
        // These frames stay unpublished until they have been scaled. The gain reaches exactly 0 at
        // the last one, where i is fade - 1.
        synth.write(out + 2 * at, int(fade));
        for (size_t i = 0; i < fade; ++i) {
            const float g = float(fade - 1 - i) / float(fade);
            out[2 * (at + i)] *= g;
            out[2 * (at + i) + 1] *= g;
        }
    }
    buffer.publish(total);
}

}  // namespace engine

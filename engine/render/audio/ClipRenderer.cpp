/*
 * Makes playable sound from a clip description and keeps it under a key built from the clip's
 * contents. Each request goes through makeAt(), which looks in the cache first and otherwise picks
 * a way to make the sound by the clip's kind. A mix calls makeAt() again for each layer, one level
 * deeper, so parts and whole mixes share one cache. A mix with a part still rendering is not
 * stored, and the caller has to ask again.
 */
#include "engine/render/audio/ClipRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/media/AudioClip.h"
#include "engine/media/AudioClipLibrary.h"
#include "engine/render/audio/EffectSynth.h"
#include "engine/render/audio/LiveSounds.h"
#include "engine/render/audio/MusicRenderer.h"

namespace engine {

namespace {

constexpr int kDeepestMix = 4;  // a mix of mixes of mixes…; deeper is a loop in the content
constexpr double kLayerEdgeSeconds = 0.003;

// Content may replace a clip under the same name; the key covers what shapes it.
std::string keyOf(const AudioClip& c) {
    // The control characters keep neighbouring fields apart: words "ab" with voice "c" must not
    // give the same key as "a" with "bc".
    std::string key = c.name;
    for (const std::string& part : {std::to_string(c.length), std::to_string(int(c.kind)), std::to_string(c.frequency),
                                    c.words, c.voice, c.score, std::to_string(c.release), c.effect,
                                    std::to_string(c.variant)}) {
        key += '\x1f';
        key += part;
    }
    for (const AudioClip::Layer& l : c.layers) key += '\x1e' + l.clip + '@' + std::to_string(l.at) + '*' + std::to_string(l.volume);
    return key;
}

// Dividing by 32768 maps the 16-bit range into -1..1: -32768 becomes exactly -1, and 32767 just
// under 1.
std::shared_ptr<SoundBuffer> fromPcm(const std::vector<int16_t>& pcm) {
    std::vector<float> f(pcm.size());
    for (size_t i = 0; i < pcm.size(); ++i) f[i] = float(pcm[i]) / 32768.0f;
    return SoundBuffer::mono(std::move(f));
}

}  // namespace

// rate_ is declared before music_ and so is set first, which the music renderer's construction
// relies on. A rate below 1 becomes 1.
ClipRenderer::ClipRenderer(int sampleRate, bool waitForMusic)
    : rate_(std::max(sampleRate, 1)), waitForMusic_(waitForMusic), music_(std::make_unique<MusicRenderer>(rate_)) {}

// Defined here because MusicRenderer is only declared in the header, and the unique_ptr needs the
// whole type to delete it.
ClipRenderer::~ClipRenderer() = default;

ClipRenderer::Made ClipRenderer::make(const AudioClip& clip, const AudioClipLibrary& library) {
    return makeAt(clip, library, 0);
}

ClipRenderer::Made ClipRenderer::makeAt(const AudioClip& clip, const AudioClipLibrary& library, int depth) {
    const std::string key = keyOf(clip);
    if (auto it = made_.find(key); it != made_.end()) return it->second;
    Made m;
    switch (clip.kind) {
        case AudioClip::Kind::Music: {
            const auto file = AudioClipLibrary::scoreFile(clip);
            if (file) m.samples = music_->render(*file, clip.release, waitForMusic_);
            if (!m.samples) log::warn("music clip '{}' plays as silence", clip.name);
            break;
        }
        case AudioClip::Kind::Synth: {
            std::vector<float> samples = EffectSynth::make(clip, rate_);
            if (samples.empty()) {
                log::warn("audio clip '{}': no effect recipe '{}'; it plays as silence", clip.name, clip.effect);
                // Silence of the clip's own length stands in for the missing effect: 1.5 s at
                // 48000 Hz is 72000 zeros. A negative length counts as zero, as it must not reach
                // the unsigned cast.
                samples.assign(size_t(std::max(0.0f, clip.length) * float(rate_)), 0.0f);
            }
            m.samples = SoundBuffer::mono(std::move(samples));
            break;
        }
        case AudioClip::Kind::Live:
            m.live = LiveSounds::maker(clip, rate_);
            if (!m.live) log::warn("audio clip '{}': no live sound '{}'; it plays as silence", clip.name, clip.effect);
            break;
        case AudioClip::Kind::Mix:
            // The clip asked for is at depth 0 and its layers at 1, so the limit ends the
            // recursion when a mix contains itself, directly or through others.
            if (depth >= kDeepestMix) {
                log::warn("audio clip '{}' is mixed from itself", clip.name);
                break;
            }
            m = makeMix(clip, library, depth);
            // Returns before the store below; a stored empty result would keep the mix silent even
            // after its music had finished.
            if (!m) return m;  // a part is still rendering: try again next time
            break;
        default:
            m.samples = fromPcm(clip.render(rate_));
            break;
    }
    // Failures are stored too, so a broken clip does not log its warning at each request.
    made_.emplace(key, m);
    return m;
}

// Gathers the parts first, because the channel count must be known before the output is sized,
// then adds them up. A layer whose clip is not found is left out and the others still sound. One
// incomplete part abandons the attempt, but parts already made stay cached for the next.
ClipRenderer::Made ClipRenderer::makeMix(const AudioClip& clip, const AudioClipLibrary& library, int depth) {
    struct Part {
        AudioMixer::Samples samples;
        size_t offset;
        float volume;
    };
    std::vector<Part> parts;
    int channels = 1;
    for (const AudioClip::Layer& layer : clip.layers) {
        const AudioClip* part = library.find(layer.clip);
        if (!part) continue;
        const Made made = makeAt(*part, library, depth + 1);
        if (!made.samples) continue;  // sounds made while they play are not mixed in
        if (!made.samples->complete()) return {};
        // The widest part decides: a single stereo layer makes the whole mix stereo.
        channels = std::max(channels, made.samples->channels());
        parts.push_back(Part{made.samples, size_t(std::max(0.0f, layer.at) * float(rate_)), layer.volume});
    }
    const size_t frames = size_t(std::max(0.0f, clip.length) * float(rate_));
    std::vector<float> out(frames * size_t(channels), 0.0f);
    // Each layer comes in and goes out over a couple of milliseconds: a piece of music
    // starts on its first note at full level, and a layer cut off by the mix's end
    // would stop dead. Either would click inside the mix.
    const size_t edge = size_t(kLayerEdgeSeconds * double(rate_));
    for (const Part& p : parts) {
        const SoundBuffer& b = *p.samples;
        // A layer starting past the end gives 0 instead of wrapping around below zero. In a mix of
        // 48000 frames, a part of 30000 placed at 40000 adds only its first 8000.
        const size_t n = std::min(b.frames(), frames > p.offset ? frames - p.offset : 0);
        for (size_t i = 0; i < n; ++i) {
            // Counts from the nearer end, starting at 1. At 48000 Hz the edge is 144 frames, so
            // the first and last frames play at 1/144 and the 144th at full level. At rates too
            // low for even one edge frame, no ramp applies and nothing is divided by zero.
            const size_t fromEdge = std::min(i + 1, n - i);
            const float ramp = fromEdge < edge ? float(fromEdge) / float(edge) : 1.0f;
            for (int c = 0; c < channels; ++c) {
                // A part with fewer channels repeats its last one, so a mono layer sounds on both
                // sides of a stereo mix.
                const float v = b.data()[i * size_t(b.channels()) + size_t(std::min(c, b.channels() - 1))];
                out[(p.offset + i) * size_t(channels) + size_t(c)] += v * p.volume * ramp;
            }
        }
    }
    auto buffer = std::make_shared<SoundBuffer>(channels, frames);
    std::copy(out.begin(), out.end(), buffer->writable());
    // Published only after the copy, so that no frame is announced before it is written.
    buffer->publish(frames);
    Made m;
    m.samples = buffer;
    return m;
}

}  // namespace engine

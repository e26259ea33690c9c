// The mixer rendered offline, without a sound card, for a small scene: a camera for
// the ears, a piece of the game's music, and two engines-worth of tone, one close by on
// the right and one far off on the left. What the player would hear is checked by
// measuring the mix.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <numbers>
#include <vector>

#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "engine/content/JsonContentLoader.h"
#include "engine/media/AudioClipLibrary.h"
#include "engine/media/AudioListener.h"
#include "engine/media/AudioSource.h"
#include "engine/render/AudioBridge.h"
#include "engine/render/AudioMixer.h"
#include "engine/render/audio/ClipRenderer.h"
#include "engine/render/audio/MusicRenderer.h"
#include "engine/scene3d/Camera.h"

using namespace engine;

namespace {

// One mixer frame is one sample pair, so a 60 Hz game frame is exactly 48000 / 60 = 800 of them
// with no remainder to carry.
constexpr int kSceneRate = 48000;
constexpr float kFrame = 1.0f / 60.0f;

// How strongly `freq` sounds in one channel of interleaved stereo (Goertzel).
float sceneTone(const std::vector<float>& stereo, int channel, float freq) {
    // Angle the tone turns through per sample: 440 Hz at 48000 gives about 0.058 radians.
    const float w = 2.0f * std::numbers::pi_v<float> * freq / float(kSceneRate);
    const float c = 2.0f * std::cos(w);
    float s1 = 0.0f, s2 = 0.0f;
    // Left and right alternate in the buffer, so starting at `channel` and stepping by two reads
    // one ear only: 0 is left, 1 is right.
    for (size_t i = size_t(channel); i < stereo.size(); i += 2) {
        const float s = stereo[i] + c * s1 - s2;
        s2 = s1;
        s1 = s;
    }
    const float n = float(stereo.size() / 2);
    // Rounding can push the power slightly below zero, which the square root must not see.
    // Dividing by the frame count makes stretches of different length comparable: a steady sine of
    // amplitude A comes out near A / 2. The buffer must hold at least one frame.
    return std::sqrt(std::max(0.0f, s1 * s1 + s2 * s2 - c * s1 * s2)) / n;
}

// Root mean square over both channels together. The sum is kept in double because tens of
// thousands of small squares would lose precision in a float.
float sceneRms(const std::vector<float>& v) {
    double sum = 0.0;
    for (float x : v) sum += double(x) * x;
    return v.empty() ? 0.0f : float(std::sqrt(sum / double(v.size())));
}

// A scene whose constructor sets up the ears and three looping sources, and whose play() runs game
// and mixer in step. Tests change the listener between calls to play() and then measure `out` for
// the full mix or `stems` for one bus.
class AudioScene : public rendertest::RuntimeTest {
protected:
    AudioScene() {
        rt.setLoader(std::make_unique<JsonContentLoader>(std::vector<std::filesystem::path>{GT_CONTENT_DIR}));
        auto& library = rt.service<AudioClipLibrary>();
        AudioClip music;
        music.name = "theme";
        music.kind = AudioClip::Kind::Music;
        music.score = "music/menu.mid";
        library.add(music);
        // Both tones land in the effects stem, so they get different pitches for sceneTone to tell
        // them apart.
        for (auto [name, freq] : {std::pair{"near", 440.0f}, std::pair{"far", 660.0f}}) {
            AudioClip tone;
            tone.name = name;
            tone.length = 1.0f;
            tone.frequency = freq;
            library.add(tone);
        }
        // The camera stays at the origin looking along +Z, which puts +X on the right ear and -X
        // on the left.
        make("Ears")->addComponent<Camera>();
        // A spatial blend of 0 keeps the music independent of its position; the two tones use 1 so
        // that distance and side matter.
        musicSource = source("Music", "theme", glm::vec3(0.0f), 0.0f);
        source("Near", "near", glm::vec3(2, 0, 0), 1.0f);
        source("Far", "far", glm::vec3(-100, 0, 0), 1.0f);
    }

    AudioSource* source(const char* name, const char* clip, glm::vec3 at, float spatial) {
        GameObject* o = make(name);
        o->transform().setPosition(at);
        auto* s = o->addComponent<AudioSource>();
        // The tones last one second, so without looping they would run out within the 1.5 s that
        // the first test measures.
        s->loop = true;
        s->spatialBlend = spatial;
        s->clip = clip;
        s->play();
        return s;
    }

    // `seconds` of play: the game's frames and, between them, what the sound card pulls.
    void play(float seconds) {
        // Only the recordings are emptied. The mixer and bridge keep their state, so a second call
        // carries on from the first and its buffers begin exactly at whatever was changed in
        // between.
        out.clear();
        for (auto& s : stems) s.clear();
        for (int f = 0; f < int(seconds / kFrame); ++f) {
            // The order matters: the tick moves the sources on, the bridge reports them to the
            // mixer, and only then is the matching 800-frame block (1600 floats) pulled.
            rt.tick(kFrame);
            bridge.update(rt);
            std::vector<float> block(size_t(kSceneRate / 60) * 2);
            AudioMixer::Stems st;
            mixer.mix(block.data(), kSceneRate / 60, &st);
            out.insert(out.end(), block.begin(), block.end());
            for (size_t b = 0; b < 3; ++b) stems[b].insert(stems[b].end(), st.bus[b].begin(), st.bus[b].end());
        }
    }

    // Declared before the bridge, which is constructed with it; members are initialised in
    // declaration order.
    AudioMixer mixer{kSceneRate};
    AudioBridge bridge{mixer, true};
    AudioSource* musicSource = nullptr;
    std::vector<float> out;
    std::vector<float> stems[3];  // effects, music, voice
};

}  // namespace

TEST_F(AudioScene, MusicPlaysNearIsLouderThanFarBothOnTheirSideAndNothingClips) {
    // The score needs a SoundFont to be rendered, so a machine without one skips the test instead
    // of failing it.
    if (!MusicRenderer::soundFont()) GTEST_SKIP() << "no General MIDI SoundFont installed";
    play(1.5f);
    EXPECT_GT(sceneRms(stems[1]), 0.02f) << "the menu theme is heard";
    // Measured on the effects stem, so harmonics of the music at these pitches cannot distort the
    // comparison.
    const float nearRight = sceneTone(stems[0], 1, 440.0f), nearLeft = sceneTone(stems[0], 0, 440.0f);
    const float farRight = sceneTone(stems[0], 1, 660.0f), farLeft = sceneTone(stems[0], 0, 660.0f);
    EXPECT_GT(nearRight + nearLeft, 10.0f * (farRight + farLeft)) << "2 m away is far louder than 100 m away";
    EXPECT_GT(farLeft + farRight, 0.0f) << "100 m away is quiet, not gone";
    EXPECT_GT(nearRight, 2.0f * nearLeft) << "the source on the right sounds on the right";
    EXPECT_GT(farLeft, 2.0f * farRight) << "the source on the left sounds on the left";
    // An assertion stops at the first bad sample; an expectation could report well over a hundred
    // thousand of them.
    for (float s : out) ASSERT_LE(std::abs(s), 1.0f);

    // The music bus alone turned down: the effects go on.
    rt.service<AudioListener>().setBusVolume(AudioBus::Music, 0.0f);
    // The volume change may be smoothed, so only the end of this stretch is measured: kSceneRate /
    // 5 = 9600 floats, which is 4800 stereo frames or the last 0.1 s.
    play(0.5f);
    EXPECT_LT(sceneRms(std::vector<float>(stems[1].end() - kSceneRate / 5, stems[1].end())), 1e-4f);
    EXPECT_GT(sceneRms(stems[0]), 0.01f);
}

TEST_F(AudioScene, TheSoundSettingOffSilencesEverythingAndOnBringsItBack) {
    if (!MusicRenderer::soundFont()) GTEST_SKIP() << "no General MIDI SoundFont installed";
    play(0.5f);
    // Without sound to begin with, the silence checked below would prove nothing.
    ASSERT_GT(sceneRms(out), 0.01f);
    rt.service<AudioListener>().setVolume(0.0f);
    // The recording restarts here, so out[0] and out[2] are the left channel of the first two
    // frames after the change. Two are summed because a single sample can happen to sit at zero.
    play(0.5f);
    // Turned down smoothly over a few milliseconds, then nothing at all.
    EXPECT_GT(std::abs(out[0]) + std::abs(out[2]), 0.0f);
    EXPECT_LT(sceneRms(std::vector<float>(out.end() - kSceneRate / 5, out.end())), 1e-5f);
    rt.service<AudioListener>().setVolume(1.0f);
    play(0.5f);
    EXPECT_GT(sceneRms(stems[1]), 0.02f) << "the music comes back where it is";
}

// Each looping piece as the renderer makes it: where it runs back into its start there
// is neither a hole nor a step that stands out from the waveform around it.
TEST(MusicLoops, EachLoopingPieceRunsIntoItsStartWithoutAGapOrAClick) {
    if (!MusicRenderer::soundFont()) GTEST_SKIP() << "no General MIDI SoundFont installed";
    MusicRenderer renderer(kSceneRate);
    for (const char* piece : {"music/menu.mid", "music/town.mid"}) {
        // The samples are read directly, so the buffer has to be complete: a part not yet rendered
        // would be measured as a hole.
        const auto buffer = renderer.render(std::filesystem::path(GT_CONTENT_DIR) / piece, 0.0f, true);
        ASSERT_TRUE(buffer && buffer->complete()) << piece;
        const float* d = buffer->data();
        const size_t n = buffer->frames();
        // More than a second of frames keeps the unsigned subtractions below, such as n - edge,
        // from wrapping round.
        ASSERT_GT(n, size_t(kSceneRate)) << piece;
        // Takes its range in frames, two floats each; `from + count` must not exceed n.
        auto level = [&](size_t from, size_t count) {
            return sceneRms(std::vector<float>(d + 2 * from, d + 2 * (from + count)));
        };
        const float whole = level(0, n);
        // 48000 / 20 = 2400 frames, or 50 ms at either end, each held against a twentieth of the
        // loudness of the whole piece.
        const size_t edge = kSceneRate / 20;
        EXPECT_GT(level(n - edge, edge), 0.05f * whole) << piece << " fades out before its end";
        EXPECT_GT(level(0, edge), 0.05f * whole) << piece << " starts from silence";
        for (size_t ch = 0; ch < 2; ++ch) {
            // Wraps the frame number, so at(n) is frame 0 and the join can be read like any other
            // pair of neighbours.
            auto at = [&](size_t frame) { return d[2 * (frame % n) + ch]; };
            float around = 0.0f;
            // Finds the largest step within 1 ms (48 frames) on either side of the join. The join
            // itself, i == n, is left out, or a click there would raise its own limit.
            for (size_t i = n - kSceneRate / 1000; i < n + kSceneRate / 1000; ++i) {
                if (i != n) around = std::max(around, std::abs(at(i) - at(i - 1)));
            }
            // The small constant keeps the limit above zero in near silence. With a largest
            // neighbouring step of 0.02 the join may reach 0.061.
            EXPECT_LT(std::abs(at(n) - at(n - 1)), 3.0f * around + 1e-3f) << piece << " clicks where it loops";
        }
    }
}

TEST_F(AudioScene, AStingEndsInSilenceAndComesIntoAMixWithoutAStep) {
    if (!MusicRenderer::soundFont()) GTEST_SKIP() << "no General MIDI SoundFont installed";
    auto& library = rt.service<AudioClipLibrary>();
    AudioClip sting;
    sting.name = "sting";
    sting.kind = AudioClip::Kind::Music;
    sting.score = "music/sting_won.mid";
    sting.release = 1.5f;
    library.add(sting);
    AudioClip mix;
    mix.name = "mix";
    mix.kind = AudioClip::Kind::Mix;
    // The layer names its clip, so the sting must be in the library that make() is given. It
    // enters at 0.1 s.
    mix.layers = {AudioClip::Layer{"sting", 0.1f, 1.0f}};
    library.add(mix);

    ClipRenderer renderer(kSceneRate, true);
    const auto alone = renderer.make(*library.find("sting"), library).samples;
    ASSERT_TRUE(alone && alone->complete());
    const size_t n = alone->frames();
    EXPECT_EQ(alone->data()[2 * n - 2], 0.0f) << "the sting dies away to silence at its end";
    EXPECT_EQ(alone->data()[2 * n - 1], 0.0f);
    // A sting that began in silence would enter the mix smoothly by itself, and the step check
    // below would pass for nothing.
    ASSERT_GT(std::abs(alone->data()[0]) + std::abs(alone->data()[1]), 0.0f) << "its first note sounds at once";

    const auto mixed = renderer.make(*library.find("mix"), library).samples;
    ASSERT_TRUE(mixed && mixed->complete());
    // 0.1 s at 48000 is frame 4800, the first one the layer can sound in.
    const size_t entry = size_t(0.1f * float(kSceneRate));
    for (size_t ch = 0; ch < 2; ++ch) {
        const float* d = mixed->data();
        const int c = mixed->channels();
        // Compares the entry frame with the one before: in stereo, channel 1 reads samples 9601
        // and 9599. The modulo lets a mono mix pass through the same loop, checking its one
        // channel twice.
        EXPECT_LT(std::abs(d[entry * size_t(c) + ch % size_t(c)] - d[(entry - 1) * size_t(c) + ch % size_t(c)]), 0.005f)
            << "the layer comes in without a step";
    }
}

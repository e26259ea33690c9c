#include <cmath>
#include <memory>

#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "engine/media/AudioClipLibrary.h"
#include "engine/media/AudioListener.h"
#include "engine/media/AudioSource.h"
#include "engine/render/AudioBridge.h"
#include "engine/render/AudioMixer.h"

using namespace engine;

namespace {

// One frame lasts a millisecond, so a position of 0.2 s is sample 200.
constexpr int kRate = 1000;  // small numbers make the sums readable

// A clip whose sample i is i / n: where the mixer reads shows in what it outputs.
AudioMixer::Samples ramp(size_t n) {
    std::vector<float> v(n);
    for (size_t i = 0; i < n; ++i) v[i] = float(i) / float(n);
    return SoundBuffer::mono(std::move(v));
}

AudioMixer::Samples level(size_t n, float value) { return SoundBuffer::mono(std::vector<float>(n, value)); }

// The output is interleaved stereo, two floats a frame: frame f has its left sample at out[2 * f]
// and its right one just after.
std::vector<float> pull(AudioMixer& m, int frames) {
    std::vector<float> out(size_t(frames) * 2);
    m.mix(out.data(), frames);
    return out;
}

AudioMixer::Voice voice(uint64_t id, AudioMixer::Samples s, double position, bool loop = false, float volume = 0.5f) {
    AudioMixer::Voice v;
    v.id = id;
    v.samples = std::move(s);
    v.position = position;
    v.volume = volume;
    v.loop = loop;
    return v;
}

}  // namespace

TEST(AudioMixer, PlaysFromWhereTheGameSaysAndKeepsItsPlaceBetweenFrames) {
    AudioMixer m(kRate);
    const auto clip = ramp(1000);
    m.setVoices({voice(1, clip, 0.2)});
    auto out = pull(m, 10);
    EXPECT_GT(out[2 * 9], 0.0f);
    EXPECT_LT(out[0], out[2 * 9]) << "fades in over a few samples";
    EXPECT_NEAR(out[2 * 9], 0.5f * 0.209f, 1e-4f) << "starts 0.2 s in, at half volume";
    EXPECT_EQ(out[2 * 9], out[2 * 9 + 1]) << "the same in both ears";
    // The game's report lags the sound card a little; that must not make it jump back.
    m.setVoices({voice(1, clip, 0.205)});
    out = pull(m, 1);
    EXPECT_NEAR(out[0], 0.5f * 0.210f, 1e-4f);
    // The clip was started again: far from where the mixer is, so it follows, the old
    // sound fading out under it.
    m.setVoices({voice(1, clip, 0.0)});
    out = pull(m, 30);
    EXPECT_GT(out[0], 0.0f);
    EXPECT_NEAR(out[2 * 29], 0.5f * 0.029f, 1e-4f);

    // The game's clock runs at half the sound card's pace (long frames): the sound plays
    // on at its own pace instead of jumping back to where the game says it is.
    AudioMixer slow(kRate);
    std::vector<float> last;
    for (int frame = 0; frame < 40; ++frame) {
        slow.setVoices({voice(2, clip, 0.005 * frame)});
        last = pull(slow, 10);
    }
    EXPECT_NEAR(last[2 * 9], 0.5f * 0.399f, 1e-4f);
}

TEST(AudioMixer, AFinishedSoundStaysFinishedWhileTheGameStillListsIt) {
    AudioMixer m(kRate);
    const auto clip = ramp(100);
    m.setVoices({voice(7, clip, 0.0)});
    // The clip lasts 100 frames, so pulling 150 runs past its end and the voice is dropped within
    // the pull.
    pull(m, 150);
    EXPECT_EQ(m.voiceCount(), 0u);
    // The source has not noticed yet and reports it near its end.
    m.setVoices({voice(7, clip, 0.09)});
    EXPECT_EQ(m.voiceCount(), 0u) << "the tail must not play twice";
    // A finished id stays blocked for as long as the game lists it. One list without it lifts the
    // block.
    m.setVoices({});
    m.setVoices({voice(7, clip, 0.0)});
    EXPECT_EQ(m.voiceCount(), 1u) << "once forgotten, the id may play again";
}

TEST(AudioMixer, LoopsWrapAndDroppedVoicesFadeInsteadOfClicking) {
    AudioMixer m(kRate);
    const auto clip = ramp(100);
    m.setVoices({voice(1, clip, 0.095, true)});
    auto out = pull(m, 10);
    EXPECT_LT(out[2 * 9], out[0]) << "wrapped round to the start";
    m.setVoices({voice(1, clip, 0.01, true)});  // the game's position wrapped too
    EXPECT_EQ(m.voiceCount(), 1u);

    // A piece still being rendered is waited for: it starts from its first frame once
    // that is there, fading in rather than jumping in at full level.
    auto rendering = std::make_shared<SoundBuffer>(1, 1000);
    for (size_t i = 0; i < 1000; ++i) rendering->writable()[i] = i < 10 ? 0.5f : 1.0f;
    AudioMixer late(kRate);
    late.setVoices({voice(3, rendering, 0.0, false, 1.0f)});
    for (float s : pull(late, 20)) EXPECT_EQ(s, 0.0f) << "nothing rendered yet";
    rendering->publish(1000);
    out = pull(late, 4);
    EXPECT_LT(out[0], 0.25f) << "it must not start at full level";
    EXPECT_FLOAT_EQ(out[2 * 3], 0.5f) << "faded in, from its first frames, not from where the game's place has got to";

    // A steady tone dropped mid-way: the next samples fall off instead of stopping dead.
    AudioMixer steady(kRate);
    steady.setVoices({voice(2, level(1000, 1.0f), 0.0)});
    pull(steady, 10);
    steady.setVoices({});
    out = pull(steady, 20);
    EXPECT_GT(out[0], 0.0f);
    EXPECT_LT(out[2 * 2], out[0]);
    EXPECT_EQ(out[2 * 19], 0.0f);
    EXPECT_EQ(steady.voiceCount(), 0u);
}

TEST(AudioMixer, SpeechQueuesRestartsAndTheSumNeverClips) {
    AudioMixer m(kRate);
    m.speak(std::vector<float>(5, 0.25f), false);
    m.speak(std::vector<float>(5, 0.25f), false);
    EXPECT_EQ(m.queuedSpeech(), 10u);
    m.speak(std::vector<float>(3, 0.25f), true);
    EXPECT_EQ(m.queuedSpeech(), 3u) << "a new line cuts off the old one";

    const auto loud = level(1000, 1.0f);
    m.setVoices({voice(1, loud, 0.0, false, 1.0f), voice(2, loud, 0.0, false, 1.0f)});
    const auto out = pull(m, 40);
    for (float s : out) EXPECT_LE(std::abs(s), 1.0f);
    EXPECT_GT(out[2 * 39], 0.9f) << "held down by the limiter, not silenced";
    m.setMuted(true);
    pull(m, 100);
    for (float s : pull(m, 4)) EXPECT_NEAR(s, 0.0f, 1e-3f);

    // A game that starts with its sound off: not even its first samples are heard.
    AudioMixer off(kRate);
    off.setMasterVolume(0.0f);
    off.setVoices({voice(1, loud, 0.0, false, 1.0f)});
    for (float s : pull(off, 20)) EXPECT_EQ(s, 0.0f);
}

TEST(AudioMixer, SpeechDucksTheMusicAndTheMusicComesBackAfterIt) {
    AudioMixer m(kRate);
    AudioMixer::Voice music = voice(1, level(100000, 1.0f), 0.0, true);
    music.bus = AudioBus::Music;
    AudioMixer::Voice effect = voice(2, level(100000, 1.0f), 0.0, true, 0.25f);
    m.setVoices({music, effect});
    AudioMixer::Stems st;
    auto lastOf = [&](int frames, size_t bus) {
        std::vector<float> out(size_t(frames) * 2);
        m.mix(out.data(), frames, &st);
        return st.bus[bus][size_t(frames) * 2 - 2];
    };
    EXPECT_NEAR(lastOf(500, 1), 0.5f, 1e-3f);
    m.speak(std::vector<float>(600, 0.1f), false);
    EXPECT_NEAR(lastOf(500, 1), 0.5f * AudioMixer::kDuckedMusic, 0.01f) << "stepped back under the speech";
    EXPECT_NEAR(st.bus[0][998], 0.25f, 1e-3f) << "the effects are not ducked";
    EXPECT_NEAR(st.bus[2][998], 0.1f, 1e-3f) << "the speech itself is heard";
    lastOf(100, 1);  // the rest of the line
    EXPECT_NEAR(lastOf(4000, 1), 0.5f, 0.01f) << "back once the line is over";
}

TEST(AudioBridge, SpeechIsResampledToTheMixersRate) {
    const std::vector<int16_t> in{0, 16384, -16384, 32767};
    const auto out = AudioBridge::resample(in, 22050, 44100);
    // Doubling the rate turns four samples into eight. 16384 is half of full scale, so out[2] is
    // 0.5, and out[1] lies between 0 and 0.5 at 0.25.
    ASSERT_EQ(out.size(), 8u);
    EXPECT_FLOAT_EQ(out[0], 0.0f);
    EXPECT_NEAR(out[1], 0.25f, 1e-4f) << "halfway between its neighbours";
    EXPECT_NEAR(out[2], 0.5f, 1e-4f);
    // No input or a source rate of zero gives an empty result, so the rate must be checked before
    // it is used as a ratio.
    EXPECT_TRUE(AudioBridge::resample({}, 22050, 48000).empty());
    EXPECT_TRUE(AudioBridge::resample(in, 0, 48000).empty());
}

namespace {
class AudioBridgeTest : public rendertest::RuntimeTest {};
}  // namespace

TEST_F(AudioBridgeTest, SourcesReachTheMixerUnlessTheListenerHoldsThem) {
    AudioClip clip;
    clip.name = "Engine";
    clip.length = 2.0f;
    rt.service<AudioClipLibrary>().add(clip);
    GameObject* truck = make("Truck");
    auto* engineSound = truck->addComponent<AudioSource>();
    engineSound->clip = "Engine";
    engineSound->loop = true;
    engineSound->play();
    GameObject* menu = make("Menu");
    auto* click = menu->addComponent<AudioSource>();
    click->ignoreListenerPause = true;
    click->playOnAwake = false;
    click->playOneShot("Engine", 0.5f);
    click->playOneShot("Missing");

    AudioMixer mixer(8000);
    AudioBridge bridge(mixer);
    rt.tick(0.02f);
    bridge.update(rt);
    // The truck's loop and the one-shot of "Engine" make two voices. "Missing" is not in the
    // library and adds none.
    EXPECT_EQ(mixer.voiceCount(), 2u) << "a clip nobody has stays silent";

    rt.service<AudioListener>().setPaused(true);
    rt.tick(0.02f);
    bridge.update(rt);
    // At most 0.04 s of the two-second clip has passed, so the missing voice is due to the pause
    // and not to a sound that ran out.
    EXPECT_EQ(mixer.voiceCount(), 1u) << "only the pause menu's own sound goes on";
}

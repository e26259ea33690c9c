/*
 * Plays clips through audio sources on scene objects and checks when they sound, what the listener
 * records and which captions show. The fixture registers clips of known length, and the tests step
 * real time just short of and just past the moment a sound should end. The listener is shared by
 * all sources: its pause and volume act on them, and its list of plays shows what was asked for
 * even when nothing is heard.
 */
#include "engine/media/AudioSource.h"

#include <gtest/gtest.h>

#include <cmath>

#include "MediaFixture.h"
#include "engine/media/AudioClipLibrary.h"
#include "engine/media/AudioListener.h"
#include "engine/media/CaptionTrack.h"

using namespace engine;

namespace {

struct AudioSourceTest : mediatest::MediaTest {
    AudioListener& listener() { return rt().service<AudioListener>(); }

    void SetUp() override {
        auto& lib = rt().service<AudioClipLibrary>();
        lib.add({"click", 0.2f, AudioClip::Kind::Noise, 0});
        lib.add({"clap", 1.0f, AudioClip::Kind::Noise, 0});
        lib.add({"music", 3.0f, AudioClip::Kind::Tone, 220});
    }
    AudioSource* source(const char* clip, bool playOnAwake = false) {
        GameObject* o = object("Speaker");
        // Hidden while it is set up, so that clip and playOnAwake are in place when activation
        // makes the source decide whether to start.
        o->setActive(false);
        auto* s = o->addComponent<AudioSource>();
        s->clip = clip;
        s->playOnAwake = playOnAwake;
        o->setActive(true);
        return s;
    }
};

}  // namespace

// The clip lasts 1 second, so it ends after 1 / pitch: 0.5 seconds at pitch 2 and 2 seconds at
// pitch 0.5. Each case looks 0.1 seconds before and after that moment.
TEST_F(AudioSourceTest, AClipPlaysForItsLengthScaledByPitch) {
    struct Case {
        float pitch;
        double stillPlayingAt, doneBy;
    };
    for (const Case c : {Case{1.0f, 0.9, 1.1}, Case{2.0f, 0.4, 0.6}, Case{0.5f, 1.9, 2.1}}) {
        AudioSource* s = source("clap");
        s->pitch = c.pitch;
        s->play();
        seconds(c.stillPlayingAt);
        EXPECT_TRUE(s->isPlaying()) << "pitch " << c.pitch;
        seconds(c.doneBy - c.stillPlayingAt);
        EXPECT_FALSE(s->isPlaying()) << "pitch " << c.pitch;
    }
}

TEST_F(AudioSourceTest, SourcesIgnoreTimeScaleButStopForTheListenerPause) {
    AudioSource* s = source("clap");
    AudioSource* menu = source("clap");
    menu->ignoreListenerPause = true;
    Time::setTimeScale(0.0f);
    s->play();
    seconds(1.1);
    EXPECT_FALSE(s->isPlaying()) << "a paused game does not hold sounds";

    s->play();
    menu->play();
    // Both one-second clips are halfway when the listener pauses. The held one keeps its position
    // through the 5 seconds and needs only the rest, so 0.6 more ends it.
    seconds(0.5);
    listener().setPaused(true);
    seconds(5.0);
    EXPECT_TRUE(s->isPlaying());
    EXPECT_FALSE(menu->isPlaying()) << "ignoreListenerPause sounds through the pause";
    listener().setPaused(false);
    seconds(0.6);
    EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioSourceTest, LoopsPlayOnUntilStoppedAndPauseHoldsThePosition) {
    AudioSource* s = source("music");
    s->loop = true;
    s->play();
    // Ten seconds are three rounds of the 3-second clip and a bit more, so the position must have
    // wrapped.
    seconds(10.0);
    EXPECT_TRUE(s->isPlaying());
    EXPECT_LT(s->time(), 3.0f);
    s->pause();
    const float at = s->time();
    seconds(1.0);
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(s->time(), at);
    s->unPause();
    EXPECT_TRUE(s->isPlaying());
    s->stop();
    EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioSourceTest, OneShotsLayerAndAreRecordedWithWhatThePlayerHears) {
    AudioSource* s = source("music");
    s->volume = 0.5f;
    s->playOneShot("click", 0.5f);
    s->playOneShot("clap");
    EXPECT_TRUE(s->isPlaying());
    EXPECT_EQ(s->voices().size(), 2u);
    seconds(0.3);
    EXPECT_EQ(s->voices().size(), 1u) << "the click is over";
    seconds(0.8);
    EXPECT_FALSE(s->isPlaying());

    listener().setVolume(0.0f);  // the sound setting is off
    s->playOneShot("click");
    const auto& plays = listener().plays();
    ASSERT_EQ(plays.size(), 3u);
    EXPECT_EQ(plays[0].clip, "click");
    EXPECT_TRUE(plays[0].oneShot);
    EXPECT_FLOAT_EQ(plays[0].volume, 0.25f);
    EXPECT_FLOAT_EQ(plays[1].volume, 0.5f);
    EXPECT_EQ(plays[2].volume, 0.0f) << "still recorded, but silent";
    EXPECT_EQ(plays[0].source, "/Speaker");
    EXPECT_EQ(listener().countPlays("click"), 2);
}

// The play is recorded although there is nothing to sound, so a misspelt clip name still shows up
// in the listener's list.
TEST_F(AudioSourceTest, AnUnknownClipIsRecordedAndEndsAtOnce) {
    AudioSource* s = source("nope");
    s->play();
    frames(2);
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(listener().countPlays("nope"), 1);
}

TEST_F(AudioSourceTest, ShowingAMusicObjectStartsItAndHidingItStopsIt) {
    AudioSource* s = source("music", true);
    s->loop = true;
    EXPECT_TRUE(s->isPlaying());
    s->gameObject()->setActive(false);
    EXPECT_FALSE(s->isPlaying());
    s->play();  // refused while hidden
    EXPECT_FALSE(s->isPlaying());
    s->gameObject()->setActive(true);
    EXPECT_TRUE(s->isPlaying());
    // Two showings, two plays: the call refused while the object was hidden is not recorded.
    EXPECT_EQ(listener().countPlays("music"), 2);
}

TEST(AudioListenerVolume, IsClampedToZeroToOne) {
    AudioListener l;
    // NaN compares false with everything and can slip through a plain clamp, so it has a case of
    // its own and must come out as 0.
    for (auto [in, out] : {std::pair{0.5f, 0.5f}, {-1.0f, 0.0f}, {3.0f, 1.0f}, {std::nanf(""), 0.0f}}) {
        l.setVolume(in);
        EXPECT_EQ(l.volume(), out) << in;
    }
}

TEST_F(AudioSourceTest, AClipWithWordsIsCaptionedWhileItSounds) {
    auto& lib = rt().service<AudioClipLibrary>();
    // The clip itself is silent, which shows that captions come from the words and not from the
    // samples.
    AudioClip call{"sold", 2.0f, AudioClip::Kind::Silence, 0.0f};
    call.words = "Sold to the newcomer!";
    lib.add(call);
    CaptionTrack& track = rt().service<CaptionTrack>();

    AudioSource* s = source("sold");
    s->speaker = "auctioneer";
    s->pitch = 2.0f;
    s->play();
    EXPECT_EQ(track.text(), "AUCTIONEER: Sold to the newcomer!");
    // At pitch 2 the 2-second clip is over after 1 second, so the caption is still there at 0.9
    // and gone at 1.1.
    seconds(0.9);
    EXPECT_NE(track.text(), "");
    seconds(0.2);
    EXPECT_EQ(track.text(), "") << "twice the pitch, half the time";

    s->playOneShot("click");
    EXPECT_EQ(track.text(), "") << "a sound without words says nothing";
    s->play();
    s->stop();
    EXPECT_EQ(track.text(), "") << "stopped, its words go with it";
    s->mute = true;
    s->play();
    EXPECT_EQ(track.text(), "") << "a muted source says nothing";
}


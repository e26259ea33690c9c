/*
 * Checks how Narrator turns a line of text into a record, samples for the output and a caption.
 * The line, rate, pitch, speaker and caption are set first, and speakFemale or speakMale then uses
 * them; rate and pitch stay for later lines, while a speaker or caption serves a single one. Some
 * cases need a working synthesizer. Others use a silent one, where the length is estimated from
 * the text, so that records and captions still work.
 */
#include "engine/media/Narrator.h"

#include <gtest/gtest.h>

#include "MediaFixture.h"
#include "engine/media/CaptionTrack.h"

using namespace engine;

namespace {

struct NarratorTest : mediatest::MediaTest {
    Narrator& narrator() { return rt().service<Narrator>(); }
};

}  // namespace

TEST(SpeechSynth, TheNarratorVoicesAreInstalledVariants) {
    SpeechSynth synth;
    // The checks below mean nothing without a working synthesizer, so the case stops here and
    // reports its problem.
    ASSERT_TRUE(synth.available()) << synth.problem();
    EXPECT_TRUE(synth.hasVariant("f3"));
    EXPECT_TRUE(synth.hasVariant("m3"));
    EXPECT_FALSE(synth.hasVariant("zz9"));

    for (const char* voice : {Narrator::kFemaleVoice, Narrator::kMaleVoice}) {
        const auto r = synth.synthesize("hello", voice, 175, 50);
        // Synthesis may fall back to the base voice, so voiceApplied is needed to prove that the
        // named variant was used.
        EXPECT_TRUE(r.ok && r.voiceApplied) << voice;
    }
    EXPECT_FALSE(synth.synthesize("hello", "en+zz9", 175, 50).voiceApplied)
        << "an unknown variant falls back to the base voice, and that is noticed";
}

TEST_F(NarratorTest, RecordsEachLineWithVoiceRatePitchAndGameTime) {
    Narrator& n = narrator();
    seconds(1.0);
    n.setRate(1.5f);
    n.setPitch(0.0f);
    n.setLine("five hundred $ one");
    n.speakFemale();
    n.setRate(1.0f);
    n.setLine("you have not enough cash for bidding");
    n.speakMale();
    n.setRate(std::nanf(""));  // ignored

    const auto& lines = n.spokenLines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].text, "five hundred $ one");
    EXPECT_EQ(lines[0].voice, Narrator::Voice::Female);
    EXPECT_EQ(lines[0].rate, 1.5f);
    EXPECT_EQ(lines[0].pitch, 0.0f);
    // The tolerance is a little more than one frame of 1/60 s, about 0.0167.
    EXPECT_NEAR(lines[0].gameTime, 1.0, 0.02);
    EXPECT_EQ(lines[1].voice, Narrator::Voice::Male);
    EXPECT_EQ(lines[1].rate, 1.0f);
    EXPECT_EQ(lines[1].pitch, 0.0f) << "pitch stays as set";
    EXPECT_EQ(n.rate(), 1.0f);

    // Without a voice, a line spoken by either one matches; with a voice, both the text and the
    // voice must match.
    EXPECT_TRUE(n.hasSaid("five hundred $ one"));
    EXPECT_TRUE(n.hasSaid("five hundred $ one", Narrator::Voice::Female));
    EXPECT_FALSE(n.hasSaid("five hundred $ one", Narrator::Voice::Male));
    // Both lines were spoken at about 1.0 s, so counting from 0.0 finds two and from 2.0 none.
    EXPECT_EQ(n.countSince(0.0), 2u);
    EXPECT_EQ(n.countSince(2.0), 0u);
}

TEST_F(NarratorTest, SpeakingProducesSamplesAndASecondLineCutsOffTheFirst) {
    Narrator& n = narrator();
    ASSERT_TRUE(n.synth().available()) << n.synth().problem();
    n.setLine("Let\u2019s start the action, who is our first brave bidder?");
    n.speakFemale();
    ASSERT_TRUE(n.isSpeaking());
    const float firstSeconds = n.spokenLines()[0].seconds;
    EXPECT_GT(firstSeconds, 1.0f);

    // The first line lasts more than a second, as checked above, so it is still running when the
    // next one starts.
    seconds(0.5);
    n.setLine("good job");
    n.speakMale();
    const auto& lines = n.spokenLines();
    EXPECT_TRUE(lines[0].interrupted);
    EXPECT_FALSE(lines[1].interrupted);

    // Taking the pending samples also empties them, which is why a second call finds none. The
    // expected count is the length times the sample rate; adding 0.5 before the cast rounds to the
    // nearest sample, so 999.7 would give 1000 and not 999.
    const Narrator::Pending out = n.takePending();
    EXPECT_TRUE(out.restart);
    EXPECT_EQ(out.samples.size(), static_cast<size_t>(lines[1].seconds * SpeechSynth::kSampleRate + 0.5f))
        << "only the second line waits for the output";
    EXPECT_TRUE(n.takePending().samples.empty());

    // The extra 0.1 s is several frames, enough to pass the end of the line whatever the frame
    // rounding.
    seconds(lines[1].seconds + 0.1);
    EXPECT_FALSE(n.isSpeaking());
    n.setLine("again");
    n.speakFemale();
    EXPECT_FALSE(n.spokenLines()[1].interrupted) << "a line that had ended was not cut off";
}

TEST(NarratorSilent, StillRecordsWhatWasSaid) {
    // This narrator works with no test runtime set up; without a voice the line is still recorded,
    // but no samples are made.
    Narrator n(SpeechSynth::silent("no voice in this test"));
    n.setLine("load all items onto the truck!");
    n.speakFemale();
    n.setLine("");
    n.speakMale();  // nothing to say: nothing recorded
    ASSERT_EQ(n.spokenLines().size(), 1u);
    EXPECT_TRUE(n.takePending().samples.empty());
}

TEST(NarratorTiming, TheEstimateFollowsTheTextAndTheRate) {
    struct Case {
        const char* text;
        float rate;
        float seconds;
    };
    // The estimate is 0.25 s plus the characters divided by 20 times the rate: 20 characters take
    // 0.25 + 1.0 = 1.25 s at rate 1 and 0.25 + 0.5 = 0.75 s at rate 2. Empty text takes no time at
    // all, not even the 0.25 s. Rate 100 is held to 450 / 175, about 2.57, which gives roughly
    // 0.64 s.
    for (const Case& c : {Case{"", 1.0f, 0.0f}, Case{"twenty characters ok", 1.0f, 1.25f},
                          Case{"twenty characters ok", 2.0f, 0.75f},
                          // Clamped as the voice clamps it; a curly apostrophe is one character.
                          Case{"twenty characters ok", 100.0f, 0.25f + 20.0f / (20.0f * 450.0f / 175.0f)},
                          Case{"Let\u2019s go", 1.0f, 0.25f + 8.0f / 20.0f}}) {
        EXPECT_NEAR(Narrator::estimateSeconds(c.text, c.rate), c.seconds, 1e-4f) << c.text << " at " << c.rate;
    }
}

TEST_F(NarratorTest, EachLineIsCaptionedUnderItsOwnSpeakerForItsLength) {
    Narrator& n = narrator();
    CaptionTrack& track = rt().service<CaptionTrack>();
    n.setSpeaker("auctioneer");
    n.setLine("Let\u2019s start the action, who is our first brave bidder?");
    n.speakFemale();
    const Narrator::Line first = n.spokenLines().back();
    EXPECT_EQ(first.speaker, "auctioneer");
    EXPECT_EQ(track.text(), "AUCTIONEER: Let\u2019s start the action, who is our first brave bidder?");
    // The two checks stand 0.1 s before and 0.1 s after the end, so being a frame off does not
    // change the outcome.
    seconds(first.seconds - 0.1);
    EXPECT_NE(track.text(), "");
    seconds(0.2);
    EXPECT_EQ(track.text(), "") << "gone once spoken";

    n.setLine("you have not enough cash for bidding");
    n.speakMale();
    EXPECT_EQ(n.spokenLines().back().speaker, "") << "a speaker names one line only";
    // With no speaker the caption is the bare line, without a name or colon in front.
    EXPECT_EQ(track.text(), "you have not enough cash for bidding");
    n.stop();
    EXPECT_EQ(track.text(), "") << "a line cut off leaves the screen";
}

// A line whose words are not what a player reads gets its own caption; what is said and
// recorded is the line, and the next line reads its own words again.
TEST_F(NarratorTest, ALineCanBeCaptionedWithItsOwnText) {
    Narrator& n = narrator();
    CaptionTrack& track = rt().service<CaptionTrack>();
    n.setSpeaker("Rosa");
    n.setLine("two hundred and sixty$");
    n.setCaption("two hundred and sixty dollars");
    n.speakFemale();
    // The caption replaces the words but keeps the speaker's name before them.
    EXPECT_EQ(track.text(), "ROSA: two hundred and sixty dollars");
    // The record is searched by the line as set, not by its caption.
    EXPECT_TRUE(n.hasSaid("two hundred and sixty$", Narrator::Voice::Female));
    EXPECT_EQ(n.spokenLines().back().caption, "two hundred and sixty dollars");

    n.setLine("three hundred$");
    n.speakMale();
    EXPECT_EQ(track.text(), "three hundred$") << "a caption belongs to one line only";
}

TEST(NarratorSilent, AnEstimatedLineStillLastsAndIsCaptioned) {
    // Declared before the narrator and so destroyed after it. The narrator below is made by hand
    // and is not the runtime's own service, yet its captions reach this runtime's CaptionTrack and
    // its line ends with this runtime's time.
    testsupport::TestRuntime run;
    Narrator n(SpeechSynth::silent("no voice in this test"));
    n.setSpeaker("guide");
    n.setLine("load all items onto the truck!");
    n.speakFemale();
    const float expected = Narrator::estimateSeconds("load all items onto the truck!", 1.0f);
    // There are no samples to measure, so the estimate becomes the line's length, and isSpeaking
    // and the caption rely on it.
    EXPECT_FLOAT_EQ(n.spokenLines()[0].seconds, expected);
    EXPECT_TRUE(n.isSpeaking());
    EXPECT_EQ(run.rt().service<CaptionTrack>().text(), "GUIDE: load all items onto the truck!");
    run.seconds(expected + 0.1);
    EXPECT_FALSE(n.isSpeaking());
}

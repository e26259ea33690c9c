/*
 * Drives a CaptionTrack with explicit times, so no clock or running game is needed. Lines go in
 * through say with a channel, a speaker, a text, a length and a start time; the helper then
 * advances the track to a moment and reads back what is on screen. Within a case the times never
 * run backwards, because the checks share one track and each advance changes it.
 */
#include "engine/media/CaptionTrack.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

constexpr uint64_t kNarrator = CaptionTrack::kNarratorChannel;
constexpr uint64_t kSpeakerA = 11;
constexpr uint64_t kSpeakerB = 12;

// The texts on screen at `now`, oldest first.
std::vector<std::string> at(CaptionTrack& t, double now) {
    t.advance(now);
    std::vector<std::string> out;
    for (const auto& c : t.shown()) out.push_back(c.text);
    return out;
}

using Lines = std::vector<std::string>;

}  // namespace

TEST(CaptionTrack, ALineIsUpExactlyWhileItIsSpoken) {
    CaptionTrack t;
    t.say(kNarrator, "auctioneer", "two hundred $ one", 1.5f, 10.0);
    EXPECT_EQ(at(t, 10.0), Lines{"two hundred $ one"});
    EXPECT_EQ(at(t, 11.49), Lines{"two hundred $ one"});
    // 10.0 + 1.5 = 11.5, and the end moment itself no longer counts as spoken.
    EXPECT_EQ(at(t, 11.5), Lines{});
    t.say(kNarrator, "guide", "", 2.0f, 12.0);
    t.say(kNarrator, "guide", "no length", 0.0f, 12.0);
    EXPECT_EQ(at(t, 12.0), Lines{}) << "nothing to read, or nothing heard, shows nothing";
}

TEST(CaptionTrack, AVoiceReplacesItsOwnLineAndOthersStandBesideIt) {
    CaptionTrack t;
    t.say(kNarrator, "auctioneer", "five hundred $ one", 3.0f, 0.0);
    t.say(kSpeakerA, "", "Welcome to the auction!", 3.0f, 0.5);
    EXPECT_EQ(at(t, 0.5), (Lines{"five hundred $ one", "Welcome to the auction!"}));
    // The narrator cut its own line off for a new one: the new one takes over at once.
    t.say(kNarrator, "auctioneer", "five hundred $ two", 1.0f, 1.0);
    // The replacement counts as the newest line, so it now lists after speaker A's, although the
    // narrator spoke first.
    EXPECT_EQ(at(t, 1.0), (Lines{"Welcome to the auction!", "five hundred $ two"}));
    EXPECT_EQ(at(t, 2.0), Lines{"Welcome to the auction!"});
    t.silence(kSpeakerA, 2.5);
    EXPECT_EQ(at(t, 2.5), Lines{}) << "a voice stopped early takes its line with it";
}

TEST(CaptionTrack, ALineBeyondTheShownOnesWaitsAndThenGetsItsWholeLength) {
    CaptionTrack t;
    t.say(kNarrator, "", "first", 2.0f, 0.0);
    t.say(kSpeakerA, "", "second", 5.0f, 0.0);
    // Both places are taken until "first" ends at 2.0, so this line has to wait.
    t.say(kSpeakerB, "", "third", 1.0f, 1.0);
    EXPECT_EQ(at(t, 1.0), (Lines{"first", "second"}));
    EXPECT_EQ(t.waiting(), 1u);
    // Read late: the waiting line still started when the place came free, at 2.0.
    EXPECT_EQ(at(t, 2.9), (Lines{"second", "third"}));
    // "third" ran its full second from 2.0, not from 1.0 when it was said or 2.9 when it was first
    // read, so it is over at 3.0.
    EXPECT_EQ(at(t, 3.0), Lines{"second"});

    // A new line of a waiting voice replaces the one it had waiting.
    t.say(kNarrator, "", "a", 9.0f, 3.0);
    t.say(kSpeakerB, "", "old", 1.0f, 3.0);
    t.say(kSpeakerB, "", "new", 1.0f, 3.1);
    EXPECT_EQ(t.waiting(), 1u);
    // "second" ends at 0.0 + 5.0 = 5.0, which frees the place that "new" takes.
    EXPECT_EQ(at(t, 5.0), (Lines{"a", "new"}));
}

TEST(CaptionTrack, WaitingLinesAreBounded) {
    CaptionTrack t;
    t.say(1, "", "shown 1", 10.0f, 0.0);
    t.say(2, "", "shown 2", 10.0f, 0.0);
    // This queues two lines more than may wait, so w3 and w4 are dropped and w5 is next in turn.
    for (uint64_t ch = 3; ch < 3 + CaptionTrack::kMaxWaiting + 2; ++ch) t.say(ch, "", "w" + std::to_string(ch), 1.0f, 0.0);
    EXPECT_EQ(t.waiting(), CaptionTrack::kMaxWaiting);
    EXPECT_EQ(at(t, 10.0), (Lines{"w5", "w6"})) << "the oldest waiting lines give way";
}

TEST(CaptionTrack, SwitchedOffItShowsAndKeepsNothing) {
    CaptionTrack t;
    t.say(kNarrator, "", "before", 5.0f, 0.0);
    t.setEnabled(false);
    EXPECT_EQ(at(t, 0.1), Lines{});
    t.say(kNarrator, "", "while off", 5.0f, 0.2);
    t.setEnabled(true);
    // "before" would have run until 5.0 and "while off" until 5.2, so either would show here had
    // it been kept.
    EXPECT_EQ(at(t, 0.3), Lines{}) << "a line said while off does not come back";
    t.say(kNarrator, "", "after", 1.0f, 0.4);
    EXPECT_EQ(at(t, 0.4), Lines{"after"});
}

TEST(CaptionTrack, SpeakersAreNamedAsRegisteredOrInCapitals) {
    CaptionTrack t;
    t.registerSpeaker({"auctioneer", "AUCTIONEER", Color(1.0f, 0.8f, 0.3f, 1.0f)});
    t.registerSpeaker({"auctioneer", "THE AUCTIONEER", Color(1.0f)});
    // An empty id is not registered: the lookups below find neither a name nor a speaker for it.
    t.registerSpeaker({"", "NOBODY", Color(1.0f)});
    EXPECT_EQ(t.displayName("auctioneer"), "THE AUCTIONEER") << "registering again renames";
    EXPECT_EQ(t.displayName("Rosa"), "ROSA");
    EXPECT_EQ(t.displayName(""), "");
    EXPECT_EQ(t.speaker(""), nullptr);
    ASSERT_NE(t.speaker("auctioneer"), nullptr);
}

/*
 * Checks that a speech clip added without a length gets the length of its synthesized words and
 * renders audible samples, while a given length cuts it short.
 */
#include "engine/media/AudioClip.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "engine/media/AudioClipLibrary.h"
#include "engine/media/SpeechSynth.h"

using namespace engine;

TEST(AudioClip, ARecordedVoiceLastsAsLongAsItsWordsAndSaysThem) {
    AudioClip call;
    call.name = "going";
    call.kind = AudioClip::Kind::Speech;
    call.words = "Going once, going twice!";
    AudioClipLibrary library;
    library.add(call);
    const AudioClip* added = library.find("going");
    ASSERT_NE(added, nullptr);
    // These settings must match those the library uses for a clip that names none, or the lengths
    // would differ.
    const auto spoken = SpeechSynth().synthesize(call.words, "en+f3", 175, 50).samples;
    EXPECT_NEAR(added->length, float(spoken.size()) / float(SpeechSynth::kSampleRate), 1e-3f);
    EXPECT_GT(added->length, 1.0f);

    const auto pcm = added->render(44100);
    EXPECT_EQ(pcm.size(), size_t(added->length * 44100.0f));
    EXPECT_TRUE(std::any_of(pcm.begin(), pcm.end(), [](int16_t s) { return std::abs(int(s)) > 1000; }))
        << "the words are heard, not silence";

    // Adding the same name again replaces the clip: 0.5 seconds at 22050 samples a second give
    // 11025.
    call.length = 0.5f;
    library.add(call);
    EXPECT_EQ(library.find("going")->length, 0.5f) << "a length given is kept: the recording is cut there";
    EXPECT_EQ(library.find("going")->render(22050).size(), 11025u);
}

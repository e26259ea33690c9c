// The sounds the desktop makes: effect recipes and the engines made while they play.
#include <cmath>
#include <numbers>
#include <vector>

#include <gtest/gtest.h>

#include "engine/media/AudioClip.h"
#include "engine/render/audio/EffectSynth.h"
#include "engine/render/audio/LiveSounds.h"

using namespace engine;

namespace {

// Makes sounds straight into memory and judges them by numbers instead of by ear. A clip from
// madeClip goes either to EffectSynth, which returns a whole buffer at once, or to LiveSounds,
// which returns a maker whose engines runFor plays block by block under fixed controls. The
// buffers are then measured for pitch, loudness and clicks. A live sound may carry state from
// block to block, so each engine run starts from a new instance.
constexpr int kMakeRate = 48000;

// Goertzel's method: a two-value recursion tuned to one frequency, which costs far less than a
// full spectrum. Dividing by the length makes buffers of different lengths comparable; a steady
// sine of amplitude 1 at freq reads about 0.5. The buffer must not be empty, as the last step
// divides by its size.
float madeLevel(const std::vector<float>& s, float freq) {
    const float w = 2.0f * std::numbers::pi_v<float> * freq / float(kMakeRate);
    const float c = 2.0f * std::cos(w);
    float s1 = 0.0f, s2 = 0.0f;
    for (float x : s) {
        const float v = x + c * s1 - s2;
        s2 = s1;
        s1 = v;
    }
    // Rounding can take the squared magnitude slightly below zero when the tone is absent, and the
    // square root would then be NaN.
    return std::sqrt(std::max(0.0f, s1 * s1 + s2 * s2 - c * s1 * s2)) / float(s.size());
}

float madeRms(const std::vector<float>& s) {
    double sum = 0.0;
    for (float x : s) sum += double(x) * x;
    return float(std::sqrt(sum / double(std::max<size_t>(1, s.size()))));
}

// The first step from one sample to the next that stands alone, several times larger
// than every other step within a millisecond either side (a click): its place as a
// positive number, or -1 when there is none.
float loneStep(const std::vector<float>& s) {
    // One millisecond is 48 samples at this rate.
    const size_t around = kMakeRate / 1000;
    for (size_t i = 1; i < s.size(); ++i) {
        const float step = std::abs(s[i] - s[i - 1]);
        if (step < 0.05f) continue;
        float others = 0.0f;
        // Subtracting min(i, around) keeps the unsigned index from wrapping near the start, and
        // the lower bound of 1 keeps s[k - 1] valid. At i = 10 the window runs from 1 to 58.
        for (size_t k = std::max<size_t>(1, i - std::min(i, around)); k < std::min(s.size(), i + around + 1); ++k) {
            if (k != i) others = std::max(others, std::abs(s[k] - s[k - 1]));
        }
        if (step > 3.0f * others) return float(i);
    }
    return -1.0f;
}

AudioClip madeClip(AudioClip::Kind kind, const char* effect, float length, float frequency = 440.0f, int variant = 0) {
    AudioClip c;
    c.name = effect;
    c.kind = kind;
    c.effect = effect;
    c.length = length;
    c.frequency = frequency;
    c.variant = variant;
    return c;
}

// Renders in blocks of at most 512 samples: one second is 93 full blocks and a last one of 384.
std::vector<float> runFor(LiveSound& s, float seconds, const LiveControls& c) {
    std::vector<float> out(size_t(seconds * kMakeRate));
    for (size_t at = 0; at < out.size(); at += 512) s.render(out.data() + at, int(std::min<size_t>(512, out.size() - at)), c);
    return out;
}

}  // namespace

TEST(EffectSynth, EveryRecipeSoundsForItsLengthWithinFullScaleAndTheSameEachTime) {
    for (const char* recipe : {"click", "gavel", "crash", "explosion", "pickup", "drop", "step_hard", "step_soft",
                               "applause", "groan", "bark", "squawk", "coins", "beep", "horn", "whoosh"}) {
        const AudioClip c = madeClip(AudioClip::Kind::Synth, recipe, 0.5f, 300.0f);
        const auto s = EffectSynth::make(c, kMakeRate);
        ASSERT_EQ(s.size(), size_t(0.5f * kMakeRate)) << recipe;
        float peak = 0.0f;
        for (float v : s) peak = std::max(peak, std::abs(v));
        EXPECT_GT(peak, 0.2f) << recipe << " is heard";
        EXPECT_LE(peak, 1.0f) << recipe;
        EXPECT_LT(std::abs(s.front()) + std::abs(s.back()), 1e-3f) << recipe << " starts and ends without a click";
        EXPECT_LT(loneStep(s), 0.0f) << recipe << " clicks inside, at sample " << loneStep(s);
        // Exact equality, so a recipe's noise has to be repeatable from the clip alone.
        EXPECT_EQ(s, EffectSynth::make(c, kMakeRate)) << recipe;
    }
    AudioClip other = madeClip(AudioClip::Kind::Synth, "crash", 0.5f);
    other.variant = 3;
    EXPECT_NE(EffectSynth::make(other, kMakeRate), EffectSynth::make(madeClip(AudioClip::Kind::Synth, "crash", 0.5f), kMakeRate))
        << "another take sounds different";
    // An unknown recipe gives an empty buffer.
    EXPECT_TRUE(EffectSynth::make(madeClip(AudioClip::Kind::Synth, "kazoo", 0.5f), kMakeRate).empty());
}

TEST(LiveSounds, AnEngineRisesInPitchWithItsRevsAndGrowsLouderWithLoad) {
    const auto maker = LiveSounds::maker(madeClip(AudioClip::Kind::Live, "engine", 1.0f, 30.0f), kMakeRate);
    ASSERT_TRUE(maker);
    auto idle = maker();
    auto revving = maker();
    const auto low = runFor(*idle, 1.0f, LiveControls{1.0f, 0.2f, 0.0f, 0.0f});
    const auto high = runFor(*revving, 1.0f, LiveControls{3.0f, 0.2f, 0.0f, 0.0f});
    // At idle it fires 30 times a second; revved to three times that, nothing is left
    // at 30 Hz and the firing is at 90.
    EXPECT_GT(madeLevel(low, 30.0f), 3.0f * madeLevel(high, 30.0f));
    EXPECT_GT(madeLevel(high, 90.0f), madeLevel(high, 30.0f) * 3.0f);

    auto loaded = maker();
    const auto hard = runFor(*loaded, 1.0f, LiveControls{1.0f, 1.0f, 0.0f, 0.0f});
    EXPECT_GT(madeRms(hard), 1.2f * madeRms(low)) << "full throttle is louder than a light foot";
    auto off = maker();
    // The limit is a tenth of the idle level, not exact silence.
    EXPECT_LT(madeRms(runFor(*off, 1.0f, LiveControls{0.0f, 0.0f, 0.0f, 0.0f})), 0.1f * madeRms(low)) << "a stopped engine is quiet";
    EXPECT_FALSE(LiveSounds::maker(madeClip(AudioClip::Kind::Live, "jet", 1.0f), kMakeRate));
}

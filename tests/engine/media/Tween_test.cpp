/*
 * Checks the easing curves, then Tween, which passes eased values to a setter over time and runs a
 * completion at the end. Most cases use the Tween service of a running game, advanced by the
 * fixture's frames; a manual one moves when advance is called. Tweens count game time unless asked
 * for real time. The time scale is shared through Time, so the cases that stop it set it back to
 * 1.
 */
#include "engine/media/Tween.h"

#include <gtest/gtest.h>

#include "MediaFixture.h"

using namespace engine;

TEST(Ease, CurvesStartAtZeroEndAtOneAndShapeTheMiddle) {
    struct Case {
        Ease ease;
        float mid;
    };
    // The middle is the curve's value at 0.5: InQuad gives 0.5 * 0.5 = 0.25 and InCubic 0.125.
    // Each In and Out pair adds up to 1, as in 0.25 + 0.75, because one is the other turned
    // around. The Back curves leave the range 0 to 1 on purpose, so a setter must cope with such
    // values.
    const std::vector<Case> cases = {
        {Ease::Linear, 0.5f},      {Ease::InQuad, 0.25f},    {Ease::OutQuad, 0.75f},   {Ease::InOutQuad, 0.5f},
        {Ease::InCubic, 0.125f},   {Ease::OutCubic, 0.875f}, {Ease::InOutCubic, 0.5f}, {Ease::InSine, 0.29289f},
        {Ease::OutSine, 0.70711f}, {Ease::InOutSine, 0.5f},  {Ease::OutBack, 1.0877f}, {Ease::InBack, -0.0877f},
        {Ease::InOutBack, 0.5f},   {Ease::OutBounce, 0.7656f}, {Ease::InBounce, 0.2344f}, {Ease::InOutBounce, 0.5f},
    };
    for (const Case& c : cases) {
        const auto name = EnumNames<Ease>::names()[static_cast<size_t>(c.ease)];
        // The ends are compared exactly, since a finished tween must land on its end value; the
        // middle allows for rounding.
        EXPECT_EQ(applyEase(c.ease, 0.0f), 0.0f) << name;
        EXPECT_NEAR(applyEase(c.ease, 0.5f), c.mid, 1e-3f) << name;
        EXPECT_EQ(applyEase(c.ease, 1.0f), 1.0f) << name;
    }
    // Not-a-number counts as the start of the curve.
    EXPECT_EQ(applyEase(Ease::OutBack, std::nanf("")), 0.0f);
    // Input past the end is held at 1; unclamped, this curve would give 1 - 6 * 6 = -35.
    EXPECT_EQ(applyEase(Ease::OutQuad, 7.0f), 1.0f);
}

namespace {
struct TweenTest : mediatest::MediaTest {
    Tween& tweens() { return rt().service<Tween>(); }
};
}  // namespace

TEST_F(TweenTest, AGameTimeTweenFreezesWhilePausedAndARealTimeOneRunsOn) {
    float game = 0.0f, real = 0.0f;
    int gameDone = 0, realDone = 0;
    tweens().value(0.0f, 10.0f, Tween::Options::over(1.0f).withEase(Ease::Linear).whenDone([&] { ++gameDone; }),
                   [&](float v) { game = v; });
    tweens().value(0.0f, 10.0f,
                   Tween::Options::over(1.0f).withEase(Ease::Linear).inRealTime().whenDone([&] { ++realDone; }),
                   [&](float v) { real = v; });
    seconds(0.5);
    // The tolerance covers one frame of movement, 10 / 60 or about 0.17.
    EXPECT_NEAR(game, 5.0f, 0.2f);
    Time::setTimeScale(0.0f);
    seconds(1.0);
    // Game time stood still for that second, while the real-time tween passed its end at 1.0 s.
    EXPECT_NEAR(game, 5.0f, 0.2f);
    EXPECT_EQ(real, 10.0f) << "the end value is exact";
    EXPECT_EQ(realDone, 1);
    Time::setTimeScale(1.0f);
    // The paused tween has about 0.5 s left, so 0.6 s takes it past its end.
    seconds(0.6);
    EXPECT_EQ(game, 10.0f);
    seconds(1.0);
    EXPECT_EQ(gameDone, 1) << "completion runs once";
    EXPECT_EQ(tweens().activeCount(), 0u);
}

TEST_F(TweenTest, DelayedCallsRunOnceAfterTheirDelay) {
    std::vector<std::string> calls;
    tweens().delayedCall(0.5f, [&] { calls.push_back("half"); });
    tweens().delayedCall(0.0f, [&] { calls.push_back("now"); });
    tweens().delayedCall(0.5f, [&] { calls.push_back("real"); }, true);
    // Set before any frame has run: the call without delay still runs, as it needs no time to
    // pass, and the one in real time is not held up.
    Time::setTimeScale(0.0f);
    seconds(0.6);
    EXPECT_EQ(calls, (std::vector<std::string>{"now", "real"}));
    Time::setTimeScale(1.0f);
    // Makes 0.4 s of game time for "half", still short of its 0.5; the next 0.2 s takes it past.
    seconds(0.4);
    EXPECT_EQ(calls, (std::vector<std::string>{"now", "real"}));
    seconds(0.2);
    EXPECT_EQ(calls, (std::vector<std::string>{"now", "real", "half"}));
}

TEST_F(TweenTest, KillingByIdOrTargetStopsWithOrWithoutCompleting) {
    GameObject* panel = object("Panel");
    float a = 0, b = 0, c = 0;
    int completed = 0;
    auto done = [&] { ++completed; };
    const Tween::Id ia = tweens().value(0.0f, 1.0f, Tween::Options::over(1.0f).whenDone(done), [&](float v) { a = v; });
    tweens().value(0.0f, 1.0f, Tween::Options::over(1.0f).withTarget(panel).whenDone(done), [&](float v) { b = v; });
    tweens().value(0.0f, 1.0f, Tween::Options::over(1.0f).withTarget(panel).whenDone(done), [&](float v) { c = v; });
    seconds(0.25);

    // Killed by id without completing, the tween keeps its last value and its completion does not
    // run; a second kill finds nothing and returns false.
    EXPECT_TRUE(tweens().kill(ia));
    EXPECT_FALSE(tweens().kill(ia));
    EXPECT_FALSE(tweens().isActive(ia));
    EXPECT_EQ(completed, 0);
    // With true, both tweens of the target jump to their end values and run their completions; the
    // result is the number killed.
    EXPECT_EQ(tweens().kill(panel, true), 2);
    EXPECT_EQ(b, 1.0f);
    EXPECT_EQ(c, 1.0f);
    EXPECT_EQ(completed, 2);
    const float frozen = a;
    seconds(1.0);
    EXPECT_EQ(a, frozen);
}

TEST_F(TweenTest, ATweenEndsSilentlyWhenItsTargetIsDestroyed) {
    GameObject* mover = object("Mover");
    int completed = 0;
    tweens().moveLocal(*mover, {10, 0, 0}, Tween::Options::over(1.0f).withEase(Ease::Linear).whenDone([&] { ++completed; }));
    seconds(0.5);
    EXPECT_NEAR(mover->transform().localPosition().x, 5.0f, 0.2f);
    // moveLocal ties the tween to the object it moves, with no withTarget needed, so destroying
    // that object halfway drops the tween and its completion.
    destroy(mover);
    seconds(1.0);
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(tweens().activeCount(), 0u);
}

TEST_F(TweenTest, YoyoLoopsGoThereAndBack) {
    // Starts outside the tweened range, so the final 0 must have come from the tween.
    float v = -1.0f;
    tweens().value(0.0f, 1.0f, Tween::Options::over(1.0f).withEase(Ease::Linear).withLoops(2, Tween::Loop::Yoyo),
                   [&](float x) { v = x; });
    // The duration is per cycle: one second up and one back, so 1.5 s is halfway down and 2.1 s is
    // past the end.
    seconds(1.5);
    EXPECT_NEAR(v, 0.5f, 0.05f);
    seconds(0.6);
    EXPECT_EQ(v, 0.0f) << "an even number of yoyo cycles ends at the start";
}

TEST_F(TweenTest, CompletionMayStartAndKillTweens) {
    Tween& tw = tweens();
    std::vector<int> order;
    Tween::Id second = 0;
    // Runs at about 0.1 s, before the second call is due at 0.2 s, so 2 is never recorded. The id
    // is captured by reference because it is assigned after this lambda is made.
    tw.value(0.0f, 1.0f, Tween::Options::over(0.1f).whenDone([&] {
        order.push_back(1);
        tw.kill(second);
        tw.delayedCall(0.1f, [&] { order.push_back(3); });
    }),
             nullptr);
    second = tw.delayedCall(0.2f, [&] { order.push_back(2); });
    seconds(1.0);
    EXPECT_EQ(order, (std::vector<int>{1, 3}));
}

TEST(TweenManual, AdvancesOnlyWhenDriven) {
    Tween tw{Tween::Manual{}};
    glm::vec3 p{0};
    tw.value(glm::vec3(0), glm::vec3(2, 4, 6), Tween::Options::over(2.0f).withEase(Ease::Linear), [&](const glm::vec3& v) { p = v; });
    // The first argument is the game-time step and the second the real one. One of two seconds
    // gives half of (2, 4, 6), and five real seconds alone then change nothing.
    tw.advance(1.0f, 1.0f);
    EXPECT_EQ(p, glm::vec3(1, 2, 3));
    tw.advance(0.0f, 5.0f);
    EXPECT_EQ(p, glm::vec3(1, 2, 3));
    tw.advance(1.0f, 0.0f);
    EXPECT_EQ(p, glm::vec3(2, 4, 6));
}

TEST_F(TweenTest, ACompletionMayHookAServiceIntoTheFrame) {
    // Tweens advance inside the runtime's frame hooks; a completion that makes a
    // service on first use adds a hook while those hooks are being walked.
    int hookRuns = 0;
    std::vector<HookHandle> hooks;
    tweens().delayedCall(0.0f, [&] {
        // With this many hooks added at once, a list kept in one block of memory would have to
        // grow while it is being walked.
        for (int i = 0; i < 64; ++i) {
            hooks.push_back(rt().addHook(Runtime::Hook::BeforeUpdate, [&](float) { ++hookRuns; }));
        }
    });
    frames(1);
    EXPECT_EQ(hookRuns, 0) << "added hooks join from the next frame";
    frames(1);
    // Each of the 64 hooks ran once, in the second frame.
    EXPECT_EQ(hookRuns, 64);
}

/*
 * Checks a parameter-driven state machine: parameters are set on the animator, and the first state
 * in the controller's list whose conditions hold becomes current. States with a length are
 * one-shots that play to their end; those with length 0 are loops that give way as soon as the
 * parameters choose otherwise. Most tests share one controller built by figure() and advance time
 * in frames or seconds before reading the current state's name. Layer weights and the IK callback
 * are checked separately.
 */
#include "engine/media/Animator.h"

#include <gtest/gtest.h>

#include "MediaFixture.h"

using namespace engine;
using Ctrl = AnimatorController;

namespace {

// Leaving out the test and threshold gives a plain "is set" condition, which serves both flags and
// triggers.
Ctrl::Condition when(const char* p, Ctrl::Test t = Ctrl::Test::If, float th = 0.0f) { return {p, t, th}; }

// A bidder figure: one-shot throws and claps, flag-driven loops, idle last.
Ctrl figure() {
    Ctrl c;
    c.name = "Figure";
    c.parameters = {{"BallThrow", Ctrl::ParamType::Trigger, 0},
                    {"claps", Ctrl::ParamType::Trigger, 0},
                    {"bid", Ctrl::ParamType::Bool, 0},
                    {"defeat", Ctrl::ParamType::Bool, 0},
                    {"winner", Ctrl::ParamType::Bool, 0},
                    {"speed", Ctrl::ParamType::Float, 0},
                    {"mood", Ctrl::ParamType::Int, 2}};
    // Order is priority. A speed of 6 satisfies both running and walking, so running has to come
    // first; idle has no conditions and matches always, so it must stay last. The number at the
    // end is the play length in seconds, with 0 for a loop.
    c.states = {{"throwing", {when("BallThrow")}, 1.0f},
                {"claps", {when("claps")}, 0.5f},
                {"winner", {when("winner")}, 0.0f},
                {"defeat", {when("defeat")}, 0.0f},
                {"bid", {when("bid")}, 0.0f},
                {"running", {when("speed", Ctrl::Test::Greater, 4.0f)}, 0.0f},
                {"walking", {when("speed", Ctrl::Test::Greater, 0.1f)}, 0.0f},
                {"idle", {}, 0.0f}};
    return c;
}

struct AnimatorTest : mediatest::MediaTest {
    Animator* anim = nullptr;
    void SetUp() override {
        GameObject* o = object("Bidder");
        // Inactive while being set up, so the animator already has its controller when it awakes.
        o->setActive(false);
        anim = o->addComponent<Animator>();
        anim->setController(figure());
        o->setActive(true);
    }
};

}  // namespace

TEST_F(AnimatorTest, DeclaredParametersStartAtTheirDefaultsAndRefuseOtherTypes) {
    EXPECT_EQ(anim->getInteger("mood"), 2);
    EXPECT_FALSE(anim->getBool("bid"));

    // Setting a parameter through the wrong type is ignored, and reading it through the wrong type
    // gives zero; neither changes the declared type or the stored value.
    anim->setFloat("bid", 3.0f);  // bid is a bool
    anim->setBool("speed", true);  // speed is a float
    EXPECT_FALSE(anim->getBool("bid"));
    EXPECT_EQ(anim->getFloat("speed"), 0.0f);
    EXPECT_EQ(anim->getFloat("bid"), 0.0f);

    anim->setBool("bid", true);
    anim->setFloat("speed", 2.5f);
    anim->setInteger("mood", -7);
    EXPECT_TRUE(anim->getBool("bid"));
    EXPECT_EQ(anim->getFloat("speed"), 2.5f);
    EXPECT_EQ(anim->getInteger("mood"), -7);
}

TEST_F(AnimatorTest, UndeclaredParametersAreCreatedOnFirstSetAndReadAsFalseBefore) {
    EXPECT_FALSE(anim->hasParameter("Grab"));
    // Reading does not create the parameter; only the set below does.
    EXPECT_FALSE(anim->getBool("Grab"));
    anim->setBool("Grab", true);
    EXPECT_TRUE(anim->hasParameter("Grab"));
    EXPECT_TRUE(anim->getBool("Grab"));
}

TEST_F(AnimatorTest, FlagsChooseTheFirstMatchingStateInTheSameFrame) {
    struct Case {
        const char* what;
        std::function<void(Animator&)> set;
        const char* state;
    };
    const std::vector<Case> cases = {
        {"nothing set", [](Animator&) {}, "idle"},
        {"bid", [](Animator& a) { a.setBool("bid", true); }, "bid"},
        {"defeat beats bid", [](Animator& a) { a.setBool("bid", true); a.setBool("defeat", true); }, "defeat"},
        {"winner beats defeat", [](Animator& a) { a.setBool("defeat", true); a.setBool("winner", true); }, "winner"},
        {"slow walk", [](Animator& a) { a.setFloat("speed", 1.0f); }, "walking"},
        {"fast run", [](Animator& a) { a.setFloat("speed", 6.0f); }, "running"},
    };
    for (const Case& c : cases) {
        // The cases share one animator, so flags left by the previous case must be cleared or they
        // would outrank the new ones.
        for (const char* b : {"bid", "defeat", "winner"}) anim->setBool(b, false);
        anim->setFloat("speed", 0.0f);
        c.set(*anim);
        frames(1);
        EXPECT_EQ(anim->currentStateName(), c.state) << c.what;
    }
}

TEST_F(AnimatorTest, ATriggerStartsItsOneShotOnceAndIsConsumed) {
    // Keeps walking available underneath, which shows where the animator goes once the throw is
    // over.
    anim->setFloat("speed", 1.0f);
    anim->setTrigger("BallThrow");
    frames(1);
    EXPECT_EQ(anim->currentStateName(), "throwing");
    // The trigger is used up on entering the state, not when the state ends.
    EXPECT_FALSE(anim->isTriggerSet("BallThrow"));

    // The throw lasts 1 second: after 0.9 it is still playing, and after 1.1 it has given way to
    // walking.
    seconds(0.9);
    EXPECT_EQ(anim->currentStateName(), "throwing") << "a one-shot plays its whole length";
    seconds(0.2);
    EXPECT_EQ(anim->currentStateName(), "walking");
    seconds(2.0);
    EXPECT_EQ(anim->currentStateName(), "walking") << "a consumed trigger does not throw again";

    anim->setTrigger("BallThrow");
    frames(1);
    EXPECT_EQ(anim->currentStateName(), "throwing");
}

TEST_F(AnimatorTest, AnUnconsumedTriggerWaitsForItsState) {
    anim->setTrigger("claps");
    anim->setTrigger("BallThrow");
    frames(1);
    // The order of the calls does not matter. Throwing is listed before claps, so it wins although
    // its trigger was set second.
    EXPECT_EQ(anim->currentStateName(), "throwing");
    EXPECT_TRUE(anim->isTriggerSet("claps"));
    // The throw ends after 1 second and the waiting trigger then starts claps. At 1.05 seconds its
    // half second has barely begun.
    seconds(1.05);
    EXPECT_EQ(anim->currentStateName(), "claps");
    EXPECT_FALSE(anim->isTriggerSet("claps"));
}

TEST_F(AnimatorTest, OneShotsStandStillWhileTheGameIsPaused) {
    anim->setTrigger("BallThrow");
    frames(1);
    Time::setTimeScale(0.0f);
    // Five real seconds are far longer than the throw, so it would have ended if state time
    // followed the real clock.
    seconds(5.0);
    EXPECT_EQ(anim->currentStateName(), "throwing");
    Time::setTimeScale(1.0f);
    seconds(1.1);
    EXPECT_EQ(anim->currentStateName(), "idle");
}

TEST_F(AnimatorTest, SwappingControllersKeepsMatchingValuesAndClearsTriggers) {
    anim->setBool("bid", true);
    anim->setFloat("speed", 3.0f);   // re-declared as an int below: starts at its default
    anim->setBool("Grab", true);     // declared by neither: kept
    anim->setTrigger("BallThrow");   // pending: cleared

    Ctrl carrying;
    carrying.name = "Carrying";
    carrying.parameters = {{"bid", Ctrl::ParamType::Bool, 0},
                           {"speed", Ctrl::ParamType::Int, 1},
                           {"BallThrow", Ctrl::ParamType::Trigger, 0},
                           {"heavy", Ctrl::ParamType::Bool, 1}};
    carrying.states = {{"carry_throw", {when("BallThrow")}, 1.0f}, {"carry_bid", {when("bid")}, 0.0f}, {"carry", {}, 0}};
    anim->setController(carrying);

    EXPECT_EQ(anim->controller().name, "Carrying");
    EXPECT_TRUE(anim->getBool("bid"));
    // The stored 3.0 is not converted to the new type. The parameter restarts at its declared
    // default of 1, and reading it as a float now gives 0.
    EXPECT_EQ(anim->getInteger("speed"), 1);
    EXPECT_EQ(anim->getFloat("speed"), 0.0f);
    EXPECT_TRUE(anim->getBool("Grab"));
    EXPECT_TRUE(anim->getBool("heavy"));
    EXPECT_FALSE(anim->isTriggerSet("BallThrow"));
    // No frame has run since the swap. carry_throw is listed first, so it would be current here
    // had the pending trigger survived.
    EXPECT_EQ(anim->currentStateName(), "carry_bid") << "the state is chosen from the new controller at once";
}

TEST_F(AnimatorTest, PlayJumpsToAStateAndHoldsALoopUntilAParameterChanges) {
    // An unknown state name is refused and the current state stays.
    EXPECT_FALSE(anim->play("moonwalk"));
    EXPECT_EQ(anim->currentStateName(), "idle");

    ASSERT_TRUE(anim->play("winner"));
    seconds(1.0);
    // The winner flag was never set, so the parameters alone would choose idle. A played loop is
    // held until a parameter is changed.
    EXPECT_EQ(anim->currentStateName(), "winner");
    anim->setBool("bid", true);
    frames(1);
    EXPECT_EQ(anim->currentStateName(), "bid");

    // The bid flag is still set but does not cut the one-shot short. Claps lasts 0.5 seconds:
    // still playing at 0.4, back to bid at 0.6.
    ASSERT_TRUE(anim->play("claps"));
    seconds(0.4);
    EXPECT_EQ(anim->currentStateName(), "claps");
    seconds(0.2);
    EXPECT_EQ(anim->currentStateName(), "bid");
}

TEST_F(AnimatorTest, LayerWeightsAreClampedAndTheBaseLayerStaysFull) {
    EXPECT_EQ(anim->layerWeight(0), 1.0f);
    EXPECT_EQ(anim->layerWeight(2), 0.0f);
    // Layer 0 keeps its weight of 1 whatever is set. Other layers are clamped to the range 0 to 1,
    // so 7 becomes 1 and -1 becomes 0. A negative index is ignored when set and reads as 0, as
    // does a layer that was never set.
    anim->setLayerWeight(0, 0.0f);
    anim->setLayerWeight(1, 1.0f);
    anim->setLayerWeight(2, 7.0f);
    anim->setLayerWeight(3, -1.0f);
    anim->setLayerWeight(-1, 1.0f);
    EXPECT_EQ(anim->layerWeight(0), 1.0f);
    EXPECT_EQ(anim->layerWeight(1), 1.0f);
    EXPECT_EQ(anim->layerWeight(2), 1.0f);
    EXPECT_EQ(anim->layerWeight(3), 0.0f);
    EXPECT_EQ(anim->layerWeight(-1), 0.0f);
}

namespace {
// Places the right hand on a target in the IK pass, as a rider does.
struct Rider : Component {
    int passes = 0;
    void onIk(Animator& a) {
        ++passes;
        // Deliberately above 1, so the test can see the weight clamped to 1.
        a.setIkPositionWeight(Animator::IkGoal::RightHand, 2.0f);
        a.setIkPosition(Animator::IkGoal::RightHand, {1, 2, 3});
    }
};
}  // namespace

TEST_F(AnimatorTest, TheIkPassRunsOncePerFrameOnlyWhileEnabled) {
    auto* rider = anim->gameObject()->addComponent<Rider>();
    anim->onAnimatorIk.subscribe(rider, &Rider::onIk);
    frames(3);
    // One pass per frame, however often the test reads the result. The goal keeps the values set
    // in the callback, and goals it did not touch stay at weight 0.
    EXPECT_EQ(rider->passes, 3);
    const auto& hand = anim->ik(Animator::IkGoal::RightHand);
    EXPECT_EQ(hand.positionWeight, 1.0f);
    EXPECT_EQ(hand.position, glm::vec3(1, 2, 3));
    EXPECT_EQ(anim->ik(Animator::IkGoal::LeftFoot).positionWeight, 0.0f);

    anim->setEnabled(false);
    frames(3);
    // The subscription is still in place, but a disabled animator does not raise the event, so the
    // count stays at 3.
    EXPECT_EQ(rider->passes, 3);
}

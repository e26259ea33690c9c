/*
 * Checks when inputAndVoice makes the Narrator speak: a female line after two seconds and a male
 * one after twelve, both counted in game time, so a time scale of zero holds them back.
 */
#include "game/services/inputAndVoice.h"

#include <gtest/gtest.h>

#include "engine/core/EngineTypes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/media/Narrator.h"
#include "game/GameTypes.h"
#include "support/TestRuntime.h"

namespace {

class InputAndVoiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::registerEngineTypes();
        game::registerGameTypes();
        engine::GameObject::create("VoiceCheck")->addComponent<game::inputAndVoice>();
    }
    size_t spoken() { return run.rt().service<engine::Narrator>().spokenLines().size(); }

    // Members are constructed before SetUp runs, so the runtime is there when the object is
    // created.
    testsupport::TestRuntime run;
};

TEST_F(InputAndVoiceTest, FemaleAtTwoSecondsMaleAtTwelve) {
    run.seconds(1.9);
    EXPECT_EQ(spoken(), 0u);
    run.seconds(0.2);
    ASSERT_EQ(spoken(), 1u);
    EXPECT_EQ(run.rt().service<engine::Narrator>().spokenLines()[0].voice, engine::Narrator::Voice::Female);
    run.seconds(9.7);
    EXPECT_EQ(spoken(), 1u);
    run.seconds(0.3);
    ASSERT_EQ(spoken(), 2u);
    const auto& male = run.rt().service<engine::Narrator>().spokenLines()[1];
    EXPECT_EQ(male.voice, engine::Narrator::Voice::Male);
    EXPECT_EQ(male.text, "After entering the car follow the guided route and park the car to complete your task.");
    EXPECT_FLOAT_EQ(male.rate, 1.0f);
}

// Thirty seconds at scale zero do not count towards the wait, so the first line still needs two
// more seconds after resuming.
TEST_F(InputAndVoiceTest, PausedGameSpeaksNothing) {
    run.frames(1);
    engine::Time::setTimeScale(0.0f);
    run.seconds(30);
    EXPECT_EQ(spoken(), 0u);
    engine::Time::setTimeScale(1.0f);
    run.seconds(2.1);
    EXPECT_EQ(spoken(), 1u);
}

}  // namespace

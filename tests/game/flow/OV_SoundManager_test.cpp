/*
 * Checks that one sound manager lives on across a scene change, that its menu and gameplay music
 * objects swap activity, and that a button click is played through it or skipped when there is
 * none. A test wires a manager with place(), runs a frame so its start-up work is done, then reads
 * the music objects or the listener's play count. Clicks go through a static call, so they reach
 * whichever manager holds the instance.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/media/AudioListener.h"
#include "engine/media/AudioSource.h"
#include "game/GameTypes.h"
#include "game/flow/OV_SoundManager.h"
#include "support/TestRuntime.h"

namespace {

class SoundManagerTest : public ::testing::Test {
protected:
    void SetUp() override { game::registerGameTypes(); }

    // A manager as the start-up scenes place it: a click source and two music objects.
    game::OV_SoundManager* place() {
        auto* root = engine::GameObject::create("SoundManager");
        // Kept inactive while the parts are wired, so the manager wakes with its source, clips and
        // music objects already set.
        root->setActive(false);
        auto* source = root->addComponent<engine::AudioSource>();
        source->playOnAwake = false;
        auto* menu = engine::GameObject::create("MenuMusic", root);
        auto* gameplay = engine::GameObject::create("GameplayMusic", root);
        // Both tracks start off, so an active menu track after one frame is the manager's own
        // doing.
        menu->setActive(false);
        gameplay->setActive(false);
        auto* m = root->addComponent<game::OV_SoundManager>();
        m->buttonMainSound = "ui_click";
        m->soundSource = source;
        m->mainMenuSound = menu;
        m->gamePlaySound = gameplay;
        m->clips = {engine::AudioClip{"ui_click", 0.05f}};
        root->setActive(true);
        return m;
    }

    int clicks() { return run.rt().service<engine::AudioListener>().countPlays("ui_click"); }

    testsupport::TestRuntime run;
};

TEST_F(SoundManagerTest, OneManagerSurvivesScenesAndALaterCopyRemovesItself) {
    game::OV_SoundManager* first = place();
    run.frames(1);
    EXPECT_TRUE(first->mainMenuSound->activeSelf());
    EXPECT_FALSE(first->gamePlaySound->activeSelf());

    // With the active scene replaced, the manager placed next is the duplicate, and the first one
    // has to outlive this reset.
    run.rt().scenes().resetActive("Next");
    place();
    run.frames(1);
    EXPECT_EQ(game::OV_SoundManager::instance(), first);
    EXPECT_EQ(run.rt().findObjectsOfType<game::OV_SoundManager>(true).size(), 1u);

    game::OV_SoundManager::playButtonSound();
    EXPECT_EQ(clicks(), 1);
}

TEST_F(SoundManagerTest, MusicSwitchesBetweenTheTwoTracks) {
    game::OV_SoundManager* m = place();
    run.frames(1);
    m->playGamePlaySound();
    EXPECT_FALSE(m->mainMenuSound->activeSelf());
    EXPECT_TRUE(m->gamePlaySound->activeSelf());
    m->playMainMenuSound();
    EXPECT_TRUE(m->mainMenuSound->activeSelf());
    EXPECT_FALSE(m->gamePlaySound->activeSelf());
}

TEST_F(SoundManagerTest, WithoutAManagerTheClickIsSkipped) {
    // No place() here: the call has to cope with an unset instance.
    game::OV_SoundManager::playButtonSound();
    EXPECT_EQ(clicks(), 0);
}

}  // namespace

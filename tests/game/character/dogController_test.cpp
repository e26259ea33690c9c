/*
 * Checks two pure functions of the pet, so no runtime or object is set up: the gait chosen from a
 * speed, and the text for the throws left.
 */
#include "game/character/dogController.h"

#include <gtest/gtest.h>

TEST(DogGait, WalkingAndRunningSplitAtTheThreshold) {
    // The threshold passed is 1. Walking includes its lower bound of 0.1 but not the threshold, so
    // 0.09 is standing still.
    const struct {
        float speed;
        bool walking;
        bool running;
    } cases[] = {
        {0.0f, false, false}, {0.09f, false, false}, {0.1f, true, false}, {0.99f, true, false},
        // Exactly at the threshold the pet neither walks nor runs.
        {1.0f, false, false}, {1.01f, false, true}, {6.0f, false, true},
    };
    for (const auto& c : cases) {
        const auto g = game::dogController::gaitFor(c.speed, 1.0f);
        EXPECT_EQ(g.walking, c.walking) << c.speed;
        EXPECT_EQ(g.running, c.running) << c.speed;
    }
}

TEST(DogThrowCount, NoFreeThrowShowsAd) {
    EXPECT_EQ(game::dogController::throwsText(2), "02");
    EXPECT_EQ(game::dogController::throwsText(1), "01");
    EXPECT_EQ(game::dogController::throwsText(0), "AD");
    // A negative count reads the same as none left.
    EXPECT_EQ(game::dogController::throwsText(-3), "AD");
    EXPECT_EQ(game::dogController::throwsText(12), "12");
}

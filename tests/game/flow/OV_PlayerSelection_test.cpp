/*
 * Checks how the selection screen animates a stat bar towards the current player's value, frame by
 * frame, when paging and when paused. The fixture has two players whose speeds of 40 and 90 become
 * fill targets of 0.4 and 0.9.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "game/GameTypes.h"
#include "game/flow/OV_PlayerSelection.h"
#include "support/TestRuntime.h"

namespace {

class PlayerSelectionTest : public ::testing::Test {
protected:
    // The root stays inactive while it is wired, so the screen first becomes active with its bar
    // and player list already set.
    void SetUp() override {
        game::registerGameTypes();
        auto* root = engine::GameObject::create("Selection");
        root->setActive(false);
        speed = engine::GameObject::create("Speed", root)->addComponent<engine::Image>();
        speed->setFillAmount(0.0f);
        screen = root->addComponent<game::OV_PlayerSelection>();
        screen->Selection_UI.Speed_Bar = speed;
        game::PlayerAttributes slow, fast;
        slow.Speed = 40;
        fast.Speed = 90;
        screen->Players = {slow, fast};
        root->setActive(true);
    }

    testsupport::TestRuntime run;
    engine::Image* speed = nullptr;
    game::OV_PlayerSelection* screen = nullptr;
};

// The remaining gap shrinks by a factor of 0.7 per frame: from 0 the fill goes to 0.12, then
// 0.204.
TEST_F(PlayerSelectionTest, StatBarsCloseThirtyPercentOfTheGapEachFrame) {
    run.frames(1);
    EXPECT_NEAR(speed->fillAmount(), 0.4f * 0.3f, 1e-4f);
    run.frames(1);
    EXPECT_NEAR(speed->fillAmount(), 0.4f * (1.0f - 0.7f * 0.7f), 1e-4f);
    run.frames(40);
    EXPECT_NEAR(speed->fillAmount(), 0.4f, 1e-3f);
}

// Next changes the target alone. Three frames bring the fill to about 0.263, and the frame after
// paging moves it to about 0.454.
TEST_F(PlayerSelectionTest, PagingRetargetsTheBarsWithoutAJump) {
    run.frames(3);
    const float before = speed->fillAmount();
    screen->Next();
    EXPECT_FLOAT_EQ(speed->fillAmount(), before);
    run.frames(1);
    EXPECT_NEAR(speed->fillAmount(), before + (0.9f - before) * 0.3f, 1e-4f);
    // At the end of the list there is no next entry to move to.
    screen->Next();
    EXPECT_EQ(screen->current, 1);
}

TEST_F(PlayerSelectionTest, PausedGameFreezesTheBars) {
    run.frames(1);
    engine::Time::setTimeScale(0.0f);
    const float before = speed->fillAmount();
    run.frames(5);
    EXPECT_FLOAT_EQ(speed->fillAmount(), before);
}

}  // namespace

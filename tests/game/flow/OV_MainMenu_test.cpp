/*
 * Opens the main menu in a simulated runtime, across scene changes and a restart, and checks what
 * each visit leaves behind: the pending local notification and the static menu instance.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/platform/LocalNotifications.h"
#include "game/GameTypes.h"
#include "game/flow/OV_MainMenu.h"
#include "support/TestRuntime.h"

namespace {

class MainMenuTest : public ::testing::Test {
protected:
    void SetUp() override { game::registerGameTypes(); }

    void openMenu() {
        engine::GameObject::create("MainMenu")->addComponent<game::OV_MainMenu>();
        run.frames(1);
    }

    testsupport::TestRuntime run;
};

// Three visits, one of them after a restart, must leave one pending reminder, so a visit replaces
// the earlier one instead of adding to it. It is also timed afresh: a reminder kept from the first
// visit would be due in 3600 - 1200 = 2400 seconds, outside the tolerance of two.
TEST_F(MainMenuTest, EveryVisitKeepsOneHourlyReminder) {
    openMenu();
    run.rt().scenes().resetActive("Other");
    run.clock().advance(20 * 60.0);
    openMenu();
    run.restart();
    openMenu();

    const auto pending = run.rt().service<engine::LocalNotifications>().pending();
    ASSERT_EQ(pending.size(), 1u);
    const auto& n = pending.front();
    EXPECT_EQ(n.title, "🚨 Auction Ending Soon!");
    EXPECT_EQ(n.text, "Jump in now and win rare garage items before others grab them!");
    EXPECT_EQ(n.smallIcon, "icon_1");
    EXPECT_EQ(n.largeIcon, "icon_0");
    EXPECT_DOUBLE_EQ(n.repeatSeconds, 3600.0);
    const auto lead = std::chrono::duration_cast<std::chrono::seconds>(n.fireTime - run.clock().nowUtc());
    EXPECT_NEAR(static_cast<double>(lead.count()), 3600.0, 2.0);
}

TEST_F(MainMenuTest, InstanceFollowsTheLoadedMenu) {
    EXPECT_EQ(game::OV_MainMenu::instance(), nullptr);
    openMenu();
    EXPECT_NE(game::OV_MainMenu::instance(), nullptr);
    run.rt().scenes().resetActive("Other");
    run.frames(1);
    EXPECT_EQ(game::OV_MainMenu::instance(), nullptr);
}

}  // namespace

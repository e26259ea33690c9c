/*
 * Tests the cards that show due notifications and a failing settings store, and where the first
 * card sits. A notification is scheduled, falls due as the fixture's clock advances, is handed out
 * by deliverDue and becomes a card at the next update. The time passed to update is separate from
 * that clock and alone decides how long a card stays.
 */
#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "engine/platform/LocalNotifications.h"
#include "engine/platform/ads/AdScreen.h"
#include "engine/render/NotificationToasts.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/CanvasScaler.h"
#include "support/TestRuntime.h"

#include <fstream>

using namespace engine;

namespace {
class NotificationToastsTest : public rendertest::RuntimeTest {};
}  // namespace

TEST_F(NotificationToastsTest, DueNotificationsShowOnceForAFewSeconds) {
    auto& service = rt.service<LocalNotifications>();
    NotificationToasts toasts;
    service.scheduleIn(1.0, "Auction", "A garage is up for bidding");
    toasts.update(rt, 0.0);
    EXPECT_EQ(toasts.shown(), 0u) << "not due yet";

    clock.advance(2.0);
    service.deliverDue();
    toasts.update(rt, 10.0);
    EXPECT_EQ(toasts.shown(), 1u);
    toasts.update(rt, 10.0 + NotificationToasts::kShownSeconds / 2);
    EXPECT_EQ(toasts.shown(), 1u) << "taken once, still shown";
    // At exactly kShownSeconds the card is already gone.
    toasts.update(rt, 10.0 + NotificationToasts::kShownSeconds);
    EXPECT_EQ(toasts.shown(), 0u);

    for (int i = 0; i < 5; ++i) service.scheduleIn(0.5, "Reminder " + std::to_string(i), "");
    clock.advance(1.0);
    service.deliverDue();
    toasts.update(rt, 20.0);
    EXPECT_EQ(toasts.shown(), NotificationToasts::kMostShown) << "a burst does not fill the screen";
}

TEST_F(NotificationToastsTest, TheStoreTellsThePlayerOnceThatProgressCannotBeSaved) {
    testsupport::TempDir dir;
    // A plain file stands where the store needs a folder, so its database cannot be opened. The
    // temporary stream closes at the end of this statement, before the store is made.
    std::ofstream(dir.path() / "not-a-folder") << "x";
    rt.setStore(std::make_unique<SettingsStore>(dir.path() / "not-a-folder" / "prefs.sqlite",
                                                [](const std::string&) {}));
    NotificationToasts toasts;
    toasts.update(rt, 0.0);
    EXPECT_EQ(toasts.shown(), 1u);
    rt.store()->setInt("coins", 5);  // still failing: no second card
    toasts.update(rt, 1.0);
    EXPECT_EQ(toasts.shown(), 1u);
    toasts.update(rt, NotificationToasts::kShownSeconds + 0.1);
    EXPECT_EQ(toasts.shown(), 0u);
}

TEST(NotificationToastsPlace, CardsStartBelowTheTopBannersStripAtEveryWindowSize) {
    // The strip is 56 px of a 1280x720 screen, scaled as the ads are.
    for (const glm::vec2 window : {glm::vec2(1280, 720), glm::vec2(1920, 1080), glm::vec2(800, 600),
                                   glm::vec2(2560, 1080), glm::vec2(720, 1280)}) {
        SCOPED_TRACE(testing::Message() << window.x << "x" << window.y);
        // At 1920x1080 the scale is 1.5, so the first card must start from 84 up to, but not
        // including, 120 pixels down.
        const float point = CanvasScaler(AdScreen::kReferenceScreen, window).scale();
        const float top = NotificationToasts::firstCardTop(window);
        EXPECT_GE(top, 56.0f * point);
        EXPECT_LT(top, 80.0f * point) << "still at the top of the screen";
    }
}

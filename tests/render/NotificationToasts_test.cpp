/*
 * Follows notifications from being scheduled, through delivery by the service, to the toasts that
 * update picks up and later drops.
 */
#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "engine/platform/LocalNotifications.h"
#include "engine/render/NotificationToasts.h"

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

    // Two times are at work: the simulated clock decides what is due, while the number given to
    // update decides how long a toast stays.
    clock.advance(2.0);
    service.deliverDue();
    toasts.update(rt, 10.0);
    EXPECT_EQ(toasts.shown(), 1u);
    toasts.update(rt, 10.0 + NotificationToasts::kShownSeconds / 2);
    EXPECT_EQ(toasts.shown(), 1u) << "taken once, still shown";
    // The end is exclusive: exactly kShownSeconds after it appeared, the toast is gone.
    toasts.update(rt, 10.0 + NotificationToasts::kShownSeconds);
    EXPECT_EQ(toasts.shown(), 0u);

    for (int i = 0; i < 5; ++i) service.scheduleIn(0.5, "Reminder " + std::to_string(i), "");
    clock.advance(1.0);
    service.deliverDue();
    toasts.update(rt, 20.0);
    EXPECT_EQ(toasts.shown(), NotificationToasts::kMostShown) << "a burst does not fill the screen";
}

/*
 * Checks the steering helper that turns a path and the current pose into driving controls. Angles
 * and camera-relative axes are pure calculations, tested alone. The driving tests call drive
 * repeatedly with a time step; the pilot remembers the corner it is heading for and how long it
 * has been stuck, so the order and number of calls decide the outcome. No vehicle is simulated:
 * the pose changes only where a test sets it.
 */
#include <gtest/gtest.h>

#include "game/autoplay/PathPilot.h"

using game::PathPilot;

TEST(PathPilot, AnglesArePositiveToTheRightWhateverTheHeading) {
    struct Case {
        glm::vec3 forward, target;
        float degrees;
    };
    const Case cases[] = {
        {{0, 0, 1}, {0, 0, 10}, 0.0f},   {{0, 0, 1}, {10, 0, 10}, 45.0f},  {{0, 0, 1}, {-10, 0, 0}, -90.0f},
        {{1, 0, 0}, {0, 0, -10}, 90.0f}, {{0, 0, 1}, {0, 0, -10}, 180.0f}, {{0, 0, 1}, {0, 5, 10}, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.degrees);
        // Straight behind can come out as +180 or -180, so the size is compared for all rows and
        // the sign just for those below 179 degrees.
        EXPECT_NEAR(std::abs(PathPilot::angleTo({0, 0, 0}, c.forward, c.target)), std::abs(c.degrees), 1e-3f);
        if (std::abs(c.degrees) < 179.0f) {
            EXPECT_NEAR(PathPilot::angleTo({0, 0, 0}, c.forward, c.target), c.degrees, 1e-3f);
        }
    }
}

TEST(PathPilot, WalkingAxesFollowTheCamera) {
    // Camera looking along +X: a target to the north (+Z) is to the camera's left.
    const glm::vec2 a = PathPilot::relativeToCamera({0, 0, 1}, {1, 0, 0});
    EXPECT_NEAR(a.x, -1.0f, 1e-5f);
    EXPECT_NEAR(a.y, 0.0f, 1e-5f);
    // The 3 m offset must also be scaled to length one, giving a full forward axis of 1 and not 3.
    const glm::vec2 b = PathPilot::relativeToCamera({3, 0, 0}, {1, -0.5f, 0});
    EXPECT_NEAR(b.y, 1.0f, 1e-5f) << "the camera's pitch does not matter";
}

TEST(PathPilot, DrivesTheCornersInOrderAndStopsAtTheEnd) {
    PathPilot p(PathPilot::Settings{});
    p.setPath({{0, 0, 50}, {50, 0, 50}});
    PathPilot::Pose pose{{0, 0, 0}, {0, 0, 1}, 0.0f};
    PathPilot::Controls c = p.drive(pose, 0.1f);
    EXPECT_EQ(c.vertical, 1.0f);
    EXPECT_NEAR(c.horizontal, 0.0f, 1e-5f);

    // 4 m short of the corner already counts as reached. From here (50, 50) lies about 85 degrees
    // to the right, which calls for nearly full lock.
    pose.position = {0, 0, 46};  // at the corner: aims at the next point, to the right
    pose.speedKmh = 40.0f;
    c = p.drive(pose, 0.1f);
    EXPECT_GT(c.horizontal, 0.9f);

    // 2 m before the last point is within arrival range, and the pose still carries 40 km/h from
    // above.
    pose.position = {48, 0, 50};
    EXPECT_TRUE(p.arrived(pose.position));
    EXPECT_LT(p.drive(pose, 0.1f).vertical, 0.0f) << "brakes while rolling at the end";
}

TEST(PathPilot, BacksOffWhenPressingOnWithoutMoving) {
    PathPilot::Settings s;
    PathPilot p(s);
    // The target is about 11 degrees to the right, so forward steering is positive and the
    // reversed sign can be told apart.
    p.setPath({{20, 0, 100}});
    PathPilot::Pose pose{{0, 0, 0}, {0, 0, 1}, 0.0f};
    float t = 0.0f;
    PathPilot::Controls c;
    // The extra 0.2 s are two steps of margin for rounding in the summed time.
    while (t < s.stuckSeconds + 0.2f) {
        c = p.drive(pose, 0.1f);
        t += 0.1f;
    }
    EXPECT_EQ(c.vertical, -1.0f);
    EXPECT_LT(c.horizontal, 0.0f) << "the wheels turn the other way while backing off";
    // Another 2 s with the same pose must outlast the back-off and end in a phase of pressing on.
    for (int i = 0; i < 20; ++i) c = p.drive(pose, 0.1f);
    EXPECT_EQ(c.vertical, 1.0f) << "then it tries again";
}

TEST(PathPilot, BacksOffLongerWhenStuckAgainInTheSameSpot) {
    PathPilot::Settings s;
    PathPilot p(s);
    p.setPath({{20, 0, 100}});
    const PathPilot::Pose wedged{{0, 0, 0}, {0, 0, 1}, 0.0f};
    // Seconds of reversing from the moment the pilot gives up pressing on.
    auto nextBackOff = [&] {
        float pressed = 0.0f;
        while (p.drive(wedged, 0.1f).vertical > 0.0f) pressed += 0.1f;
        // The loop above ends on a call that already reversed for one step, so counting starts at
        // 0.1 and not at zero.
        float reversing = 0.1f;
        while (p.drive(wedged, 0.1f).vertical < 0.0f) reversing += 0.1f;
        return reversing;
    };
    const float first = nextBackOff();
    const float second = nextBackOff();
    EXPECT_NEAR(first, s.reverseSeconds, 0.15f);
    // The pose has not changed since the first back-off, so the second has to last twice as long.
    EXPECT_NEAR(second, 2.0f * s.reverseSeconds, 0.15f);
    // Four more rounds make the next one the seventh; plain doubling would have reached 64 times
    // the base duration by then.
    for (int i = 0; i < 4; ++i) nextBackOff();
    EXPECT_NEAR(nextBackOff(), 4.0f * s.reverseSeconds, 0.15f) << "no longer than four times";
}

/*
 * Checks the hoverboard's wheel torques and its righting torque as plain calculations, on a
 * component with no game object or runtime behind it.
 */
#include <cmath>

#include "RidesFixture.h"
#include "game/vehicles/HoverboardController.h"

using namespace ridestest;

TEST(HoverboardDrive, WheelsDriveBelowTopSpeedAndSteerAlways) {
    game::HoverboardController board;
    struct Case {
        float speed, throttle, steer;
        float left, right;
    };
    // Throttle gives both wheels 1000 times its value below 25 km/h and nothing from 25 on;
    // steering adds 1500 times its value on the left and subtracts it on the right. In the last
    // row that is 1000 - 750 = 250 and 1000 + 750 = 1750.
    const Case cases[] = {
        {0.0f, 1.0f, 0.0f, 1000.0f, 1000.0f},
        {24.9f, 0.5f, 0.0f, 500.0f, 500.0f},
        {25.0f, 1.0f, 0.0f, 0.0f, 0.0f},
        {40.0f, 1.0f, 1.0f, 1500.0f, -1500.0f},
        {10.0f, 1.0f, -0.5f, 250.0f, 1750.0f},
    };
    for (const Case& k : cases) {
        board.throttleInput = k.throttle;
        board.steerInput = k.steer;
        const auto t = board.driveTorques(k.speed);
        EXPECT_FLOAT_EQ(t.left, k.left) << k.speed << " km/h";
        EXPECT_FLOAT_EQ(t.right, k.right) << k.speed << " km/h";
    }
}

TEST(HoverboardDrive, ATiltedDeckIsTurnedBackUpright) {
    game::HoverboardController board;
    EXPECT_FLOAT_EQ(glm::length(board.balanceTorque({0, 1, 0})), 0.0f);
    const float a = glm::radians(30.0f);
    const glm::vec3 tiltedRight(std::sin(a), std::cos(a), 0.0f);
    const glm::vec3 torque = board.balanceTorque(tiltedRight);
    // The torque grows with the sine of the tilt: 30 degrees gives 500 * 0.5 = 250.
    EXPECT_NEAR(glm::length(torque), 500.0f * std::sin(a), 1e-3f);
    // Turning about the torque axis by a small angle brings the up axis nearer world up.
    const glm::vec3 axis = glm::normalize(torque);
    // The length alone would also fit a torque that tips the deck further, so the direction is
    // tested by a turn of 0.1 rad, about 6 degrees, which raises up.y from 0.87 to about 0.91.
    const glm::vec3 turned = glm::angleAxis(0.1f, axis) * tiltedRight;
    EXPECT_GT(turned.y, tiltedRight.y);
}

/*
 * Rides a motorbike through the simulated physics and checks its speed readings, balance, lean and
 * reset. bike() builds one with player input off, so throttle and steering come from the tests.
 * Those inputs move the bike only once canControl is true, so the riding tests set that flag
 * themselves.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "VehicleFixture.h"
#include "engine/vehicles/MotorbikeController.h"

using namespace engine;

namespace {

MotorbikeController* bike(glm::vec3 ground = {0, 0, 0}) {
    auto* o = GameObject::create("Bike");
    o->setActive(false);  // its wheels find their ground when it shows, with the layers set
    auto* b = o->addComponent<MotorbikeController>();
    b->usePlayerInput = false;
    b->passLayers = {"Human", "Player"};
    // The same sum as vehicle() in the fixture, with 0.3 in place of the suspension rest length,
    // so `ground` is the road height under the wheels and not the bike's origin.
    o->transform().setPosition(ground + glm::vec3(0.0f, -b->wheelHeight + 0.3f + b->wheelRadius, 0.0f));
    o->setActive(true);
    return b;
}

}  // namespace

TEST_F(VehicleTest, MotorbikeSpeedIsCutToWholeKilometresPerHourTowardsZero) {
    MotorbikeController* b = bike({0, 100, 0});
    // In the air and without gravity, no contact or fall disturbs the velocities set below.
    b->body()->setUseGravity(false);
    steps(1);
    struct Case {
        float kmh;
        int whole;
    };
    const Case cases[] = {{9.9f, 9}, {10.2f, 10}, {24.7f, 24}, {0.4f, 0}, {-9.9f, -9}, {-10.3f, -10}};
    for (const Case& c : cases) {
        // Velocity is in m/s: 9.9 km/h is set as 2.75 and must read back as 9 whole. The negative
        // cases tell cutting from rounding down, which would turn -9.9 into -10.
        b->body()->setVelocity(b->transform().forward() * (c.kmh / 3.6f));
        EXPECT_EQ(b->speedKmh(), c.whole) << c.kmh;
        EXPECT_NEAR(b->speed(), c.kmh, 1e-3f);
    }
}

TEST_F(VehicleTest, MotorbikeRidesOnlyUnderControlAndStaysUp) {
    road();
    MotorbikeController* b = bike({0, 0, -1000});
    b->setThrottle(1.0f);
    seconds(3.0f);
    EXPECT_NEAR(b->speed(), 0.0f, 0.5f) << "parked until given control";
    EXPECT_GT(b->transform().up().y, 0.98f) << "a parked bike keeps its feet";
    // The throttle set earlier is still held, so allowing control is enough to set off.
    b->canControl = true;
    seconds(6.0f);
    EXPECT_GT(b->speed(), 60.0f);
    EXPECT_TRUE(b->isGrounded());
    EXPECT_GT(b->transform().up().y, 0.98f);
    EXPECT_NEAR(b->transform().position().x, 0.0f, 1.5f);
}

TEST_F(VehicleTest, MotorbikeLeansIntoTurnsAndStraightensUp) {
    road(3000.0f, 400.0f);
    MotorbikeController* b = bike({0, 0, -1000});
    b->canControl = true;
    b->setThrottle(0.6f);
    seconds(5.0f);
    ASSERT_GT(b->speed(), 30.0f);
    b->setSteer(1.0f);
    seconds(1.5f);
    EXPECT_GT(b->lean(), 10.0f) << "leans right into a right turn";
    EXPECT_GT(b->transform().forward().x, 0.1f);
    b->setSteer(0.0f);
    seconds(2.0f);
    EXPECT_NEAR(b->lean(), 0.0f, 3.0f);
    EXPECT_TRUE(b->isGrounded());
}

TEST_F(VehicleTest, MotorbikeResetStandsItUpKeepingItsHeading) {
    road();
    MotorbikeController* b = bike();
    steps(5);
    // The right-hand factor acts first: an 80 degree roll about Z, which leaves forward on +Z,
    // then a 40 degree turn about Y. The heading is therefore exactly 40 degrees.
    const glm::quat fallen = glm::angleAxis(glm::radians(40.0f), glm::vec3(0, 1, 0)) *
                             glm::angleAxis(glm::radians(80.0f), glm::vec3(0, 0, 1));
    b->body()->setRotation(fallen);
    b->body()->setAngularVelocity({0, 0, 3});
    const float y = b->transform().position().y;
    b->resetUpright();
    // No step runs after the reset, so these checks see its direct result, including the 0.5 lift.
    EXPECT_NEAR(b->transform().up().y, 1.0f, 1e-4f);
    EXPECT_NEAR(glm::degrees(std::atan2(b->transform().forward().x, b->transform().forward().z)), 40.0f, 0.1f);
    EXPECT_NEAR(b->transform().position().y, y + 0.5f, 1e-3f);
    EXPECT_EQ(b->body()->angularVelocity(), glm::vec3(0.0f));
}

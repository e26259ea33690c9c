/*
 * Drives the preset vehicles, and one with its own list of wheels, through the simulated physics
 * and checks speed, steering, braking, boost and wheel contact. The tests lay a road, place a
 * vehicle and usually run 25 steps (0.5 s) so that it settles before any input. An input stays in
 * force over the following steps until it is set again, so a test that changes pedals must release
 * the old one itself. Several limits are read from the vehicle's tuning, and others are plain
 * numbers that must be kept in line with the presets.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "VehicleFixture.h"
#include "engine/vehicles/VehicleController.h"

using namespace engine;

// The tuned vehicles settle near their top speeds on a flat road at full throttle and
// drive straight while doing so.
TEST_F(VehicleTest, TunedVehiclesReachTheirTopSpeedsOnAFlatRoad) {
    struct Case {
        const char* kind;
        float top;
        float tolerance;
    };
    const Case cases[] = {{"Truck", 100.0f, 5.0f}, {"Car", 150.0f, 6.0f}};
    road();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        // This starts 100 m from the end of the road and leaves 2900 m ahead. A whole minute at
        // 150 km/h covers 2500 m, so the run ends while still on the road.
        VehicleController* v = vehicle(c.kind, {0.0f, 0.0f, -1400.0f});
        steps(25);  // settle on the springs
        v->setThrottle(1.0f);
        seconds(55.0f);
        const float nearlyDone = v->speed();
        seconds(5.0f);
        EXPECT_NEAR(v->speed(), c.top, c.tolerance);
        // Comparing with the speed five seconds earlier rejects a vehicle that is only passing
        // through the expected speed.
        EXPECT_LT(std::abs(v->speed() - nearlyDone), 2.0f) << "still accelerating";
        EXPECT_TRUE(v->isGrounded());
        EXPECT_NEAR(v->transform().position().x, 0.0f, 2.0f);
        EXPECT_GT(v->transform().up().y, 0.98f);
        destroy(v->gameObject());
        steps(1);
    }
}

TEST_F(VehicleTest, ControlSwitchOffIgnoresEveryInput) {
    road();
    VehicleController* v = vehicle("Car");
    steps(25);
    v->canControl = false;
    v->setThrottle(1.0f);
    v->setSteer(1.0f);
    seconds(3.0f);
    EXPECT_NEAR(v->speed(), 0.0f, 0.5f);
    EXPECT_NEAR(heading(*v), 0.0f, 0.5f);
    v->canControl = true;  // the held inputs take effect once control is allowed
    seconds(3.0f);
    EXPECT_GT(v->speed(), 20.0f);
    EXPECT_GT(heading(*v), 10.0f);
}

TEST_F(VehicleTest, SteeringRightTurnsTowardsPlusX) {
    road();
    VehicleController* v = vehicle("Car");
    steps(25);
    v->setThrottle(0.5f);
    v->setSteer(1.0f);
    seconds(3.0f);
    // heading() is measured from +Z towards +X, so 0 is straight up the road, 90 is along +X and a
    // right turn makes it grow.
    EXPECT_GT(heading(*v), 20.0f);
    EXPECT_GT(v->transform().position().x, 1.0f);
    const float turned = heading(*v);
    v->setSteer(-1.0f);
    seconds(2.0f);
    EXPECT_LT(heading(*v), turned - 20.0f);
}

// The brake pedal stops the vehicle, then reverses it; the throttle brakes the reversing
// vehicle and drives it forwards again.
TEST_F(VehicleTest, BrakePedalReversesOnceStoppedAndThrottleGoesForwardAgain) {
    road();
    VehicleController* v = vehicle("Car");
    steps(25);
    v->setThrottle(1.0f);
    seconds(3.0f);
    ASSERT_GT(v->speed(), 30.0f);
    v->setThrottle(0.0f);
    v->setBrake(1.0f);
    // A tenth of a second is too short to stop from over 30, so the pedal must still be acting as
    // a brake here.
    steps(5);
    EXPECT_FALSE(v->isReversing()) << "still rolling forwards: braking, not reversing";
    EXPECT_GT(v->speed(), 0.0f);
    seconds(6.0f);
    EXPECT_TRUE(v->isReversing());
    EXPECT_LT(v->speed(), -10.0f);
    EXPECT_EQ(v->direction(), -1);
    // Speed is negative in reverse, so the reverse limit is a lower bound, with 2 to spare.
    EXPECT_GE(v->speed(), -v->tuning.maxReverseSpeed - 2.0f);
    v->setBrake(0.0f);
    v->setThrottle(1.0f);
    seconds(6.0f);
    EXPECT_FALSE(v->isReversing());
    EXPECT_GT(v->speed(), 10.0f);
    EXPECT_EQ(v->direction(), 1);
}

TEST_F(VehicleTest, EngineOffGivesNoDriveButBrakesStillWork) {
    road();
    VehicleController* v = vehicle("Car");
    steps(25);
    v->setThrottle(1.0f);
    seconds(3.0f);
    v->stopEngine();
    // Read before any step runs, so stopEngine() itself has to zero the revs.
    EXPECT_EQ(v->engineRpm(), 0.0f);
    const float coasting = v->speed();
    // The throttle is still fully held during this second, so the loss of speed shows that the
    // stopped engine ignores it.
    seconds(1.0f);
    EXPECT_LT(v->speed(), coasting) << "no drive once the engine is off";
    v->setThrottle(0.0f);
    v->setBrake(1.0f);
    // With a running engine the held pedal would go on into reverse once stopped; here the car has
    // to end at rest.
    seconds(4.0f);
    EXPECT_NEAR(v->speed(), 0.0f, 0.5f) << "an engine that is off does not reverse";
    v->startEngine();
    EXPECT_TRUE(v->engineRunning());
}

TEST_F(VehicleTest, GroundedOnlyWhileWheelsTouch) {
    road();
    VehicleController* v = vehicle("Car", {0.0f, 5.0f, 0.0f});
    // Two steps are only 0.04 s, too short to fall from 5 m up to the road.
    steps(2);
    EXPECT_FALSE(v->isGrounded());
    seconds(2.0f);
    EXPECT_TRUE(v->isGrounded());
    for (size_t i = 0; i < v->wheelCount(); ++i) EXPECT_TRUE(v->wheelGrounded(i)) << i;
}

TEST_F(VehicleTest, DisabledControllerParksTheVehicleOnItsWheels) {
    road();
    VehicleController* v = vehicle("Truck");
    steps(25);
    v->setThrottle(1.0f);
    seconds(2.0f);
    const float rideHeight = v->transform().position().y;
    v->setEnabled(false);
    // The throttle is still set to full, yet the disabled controller must bring the truck to rest
    // while its suspension goes on carrying the body.
    seconds(6.0f);
    EXPECT_NEAR(v->speed(), 0.0f, 0.5f);
    EXPECT_NEAR(v->transform().position().y, rideHeight, 0.1f) << "still on its suspension";
    EXPECT_TRUE(v->isGrounded());
}

// Each kind drives with its own feel: the quad pulls away quickest, the tank turns on
// the spot where a car cannot.
TEST_F(VehicleTest, QuadPullsAwayQuickestAndTankTurnsOnTheSpot) {
    road();
    // Listed from quickest to slowest; the comparisons after the loop rely on these indexes.
    const char* const kinds[] = {"QuadBike", "Car", "Truck"};
    float speedAfterTwoSeconds[3];
    for (int i = 0; i < 3; ++i) {
        // The kinds start at x = -12, 0 and 12, each in its own strip of the 60 m wide road. No
        // step runs between destroying one and creating the next.
        VehicleController* v = vehicle(kinds[i], {float(i) * 12.0f - 12.0f, 0.0f, -1000.0f});
        steps(25);
        v->setThrottle(1.0f);
        seconds(2.0f);
        speedAfterTwoSeconds[i] = v->speed();
        destroy(v->gameObject());
    }
    EXPECT_GT(speedAfterTwoSeconds[0], speedAfterTwoSeconds[1]);
    EXPECT_GT(speedAfterTwoSeconds[1], speedAfterTwoSeconds[2]);

    struct Case {
        const char* kind;
        bool turnsOnTheSpot;
    };
    for (const Case c : {Case{"Tank", true}, Case{"Car", false}}) {
        SCOPED_TRACE(c.kind);
        VehicleController* v = vehicle(c.kind, {0.0f, 0.0f, 500.0f});
        steps(25);
        const glm::vec3 start = v->transform().position();
        v->setSteer(1.0f);
        seconds(3.0f);
        if (c.turnsOnTheSpot) {
            // About the tuned turn rate once the tracks have set themselves.
            EXPECT_NEAR(heading(*v), 3.0f * v->tuning.skidTurnRate, 25.0f);
        } else {
            // Without throttle the car stands still, and turning its front wheels alone must not
            // swing the body round.
            EXPECT_NEAR(heading(*v), 0.0f, 1.0f);
        }
        EXPECT_LT(glm::length(v->transform().position() - start), 1.0f);
        destroy(v->gameObject());
        steps(1);
    }
}

TEST_F(VehicleTest, BoostEmptiesTheGaugeAddsSpeedAndRefillsAfterwards) {
    road();
    VehicleController* v = vehicle("Car", {0.0f, 0.0f, -1400.0f});
    steps(25);
    v->setThrottle(1.0f);
    // Near top speed before boosting, so the gain over `top` further down comes from the boost and
    // not from ordinary acceleration.
    seconds(40.0f);
    const float top = v->speed();
    v->setBoost(1.0f);
    seconds(1.0f);
    EXPECT_TRUE(v->isBoosting());
    // The gauge starts full at 1 and loses boostDrainRate each second. The waits here suit a gauge
    // that lasts 4 s, a rate of 0.25: 1.0 + 2.9 s ends just before it is empty, and 0.5 s more
    // ends 0.4 s after. A different rate needs different waits.
    EXPECT_NEAR(v->boostGauge(), 1.0f - v->tuning.boostDrainRate, 0.02f);
    seconds(2.9f);
    EXPECT_GT(v->speed(), top + 5.0f);
    seconds(0.5f);  // the gauge ran dry 0.4 s ago
    EXPECT_FALSE(v->isBoosting()) << "an empty gauge gives no boost, though the button is held";
    // Refilling begins as soon as the gauge is dry, even with the button held, and the little
    // regained by now must not restart the boost.
    EXPECT_NEAR(v->boostGauge(), 0.4f * v->tuning.boostRefillRate, 0.01f);
    v->setBoost(0.0f);
    const float before = v->boostGauge();
    seconds(2.0f);
    EXPECT_NEAR(v->boostGauge(), before + 2.0f * v->tuning.boostRefillRate, 0.01f);
}

// Wheels a scene lists replace the laid-out four, and the objects drawn as wheels stand
// where the wheels touch the ground, steered with the front wheels.
TEST_F(VehicleTest, ListedWheelsCarryTheVehicleAndTheirVisualsFollow) {
    road();
    auto* o = GameObject::create("SixWheeler");
    // Inactive until all six wheels are listed, so the controller does not start up with a partly
    // filled list.
    o->setActive(false);
    o->transform().setPosition({0, 1.2f, 0});
    auto* v = o->addComponent<VehicleController>();
    v->usePlayerInput = false;
    v->passLayers = {"Human", "Player"};
    // Wheels are added axle by axle from the front, left before right: 0 and 1 steer, 2 and 3 are
    // in the middle, 4 and 5 at the rear. The checks below pick wheels by these indexes.
    const float zs[3] = {2.0f, 0.0f, -2.0f};
    for (float z : zs) {
        for (float x : {-0.8f, 0.8f}) {
            VehicleWheel w;
            w.position = {x, -0.25f, z};
            w.radius = 0.4f;
            w.steer = z > 0.0f;
            w.drive = true;
            w.visual = GameObject::create("Wheel");
            v->wheels.push_back(w);
        }
    }
    o->setActive(true);
    ASSERT_EQ(v->wheelCount(), 6u);
    seconds(2.0f);
    for (size_t i = 0; i < 6; ++i) EXPECT_TRUE(v->wheelGrounded(i)) << "drawing a wheel keeps its contact " << i;
    for (size_t i = 0; i < 6; ++i) {
        const glm::vec3 at = v->wheels[i].visual->transform().position();
        // Taken into the vehicle's own space, so that x and z can be compared with the listed
        // positions wherever the body has settled. Height is checked in world space instead: on a
        // road at y = 0 a wheel's centre stands at its radius, 0.4.
        const glm::vec3 local = o->transform().inverseTransformPoint(at);
        EXPECT_NEAR(at.y, 0.4f, 0.02f) << "wheel " << i << " rests on the road";
        EXPECT_NEAR(local.x, v->wheels[i].position.x, 0.02f) << i;
        EXPECT_NEAR(local.z, v->wheels[i].position.z, 0.02f) << i;
    }
    v->setSteer(1.0f);
    seconds(1.0f);
    // With the vehicle standing, a straight wheel's local +Z is at right angles to the vehicle's
    // right, giving a dot product of 0. Steering makes it the sine of the steer angle, so 0.3 asks
    // for a little over 17 degrees.
    const glm::vec3 frontAxle = v->wheels[0].visual->transform().rotation() * glm::vec3(0, 0, 1);
    const glm::vec3 rearAxle = v->wheels[4].visual->transform().rotation() * glm::vec3(0, 0, 1);
    EXPECT_GT(glm::dot(frontAxle, o->transform().right()), 0.3f) << "front wheels turned right";
    EXPECT_NEAR(glm::dot(rearAxle, o->transform().right()), 0.0f, 0.05f) << "rear wheels straight";
}

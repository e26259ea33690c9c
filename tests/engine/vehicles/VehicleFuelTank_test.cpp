/*
 * Runs cars on a test road in simulated time and checks how a fuel tank drains, cuts its engine
 * and limits what it holds. The driving tests attach the tank to a vehicle that already exists,
 * let time pass through the fixture, then read tank and vehicle back. The last test needs no
 * vehicle, as it only sets amounts. The tanks hold 100 units here and start full.
 */
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "VehicleFixture.h"
#include "engine/vehicles/VehicleFuelTank.h"

using namespace engine;

namespace {
VehicleFuelTank* tankOn(VehicleController* v) { return v->gameObject()->addComponent<VehicleFuelTank>(); }
}  // namespace

TEST_F(VehicleTest, FuelBurnsFasterAtHigherRevsAndNotAtAllWithTheEngineOff) {
    road();
    VehicleController* idle = vehicle("Car", {-10.0f, 0.0f, 0.0f}, "Idle");
    VehicleController* racing = vehicle("Car", {0.0f, 0.0f, -1000.0f}, "Racing");
    VehicleController* off = vehicle("Car", {10.0f, 0.0f, 0.0f}, "Off");
    VehicleFuelTank* idleTank = tankOn(idle);
    VehicleFuelTank* racingTank = tankOn(racing);
    VehicleFuelTank* offTank = tankOn(off);
    off->stopEngine();
    racing->setThrottle(1.0f);
    seconds(20.0f);
    const float idleUse = 100.0f - idleTank->amount();
    const float racingUse = 100.0f - racingTank->amount();
    EXPECT_GT(idleUse, 0.0f);
    EXPECT_GT(racingUse, 3.0f * idleUse);
    // The rate is per second, so twenty seconds at top revs bound the use; the small allowance
    // absorbs rounding summed over many steps.
    EXPECT_LE(racingUse, 20.0f * racingTank->consumptionAtMaxRpm + 1e-3f) << "never faster than at top revs";
    EXPECT_EQ(offTank->amount(), 100.0f);
    EXPECT_NEAR(racingTank->fillFraction(), racingTank->amount() / 100.0f, 1e-6f);
}

TEST_F(VehicleTest, EmptyTankStopsTheEngineAndRefusesToStartUntilRefilled) {
    road();
    VehicleController* v = vehicle("Car", {0.0f, 0.0f, -1000.0f});
    VehicleFuelTank* tank = tankOn(v);
    tank->setAmount(0.05f);
    v->setThrottle(1.0f);
    seconds(5.0f);
    EXPECT_EQ(tank->amount(), 0.0f);
    EXPECT_FALSE(v->engineRunning());
    EXPECT_EQ(v->engineRpm(), 0.0f);
    v->startEngine();
    EXPECT_FALSE(v->engineRunning());
    // The throttle is still fully open from above, so losing speed here shows that a dead engine
    // gives no drive, and gaining it later shows that the restart does.
    const float rolling = v->speed();
    seconds(2.0f);
    EXPECT_LT(v->speed(), rolling);
    tank->refill();
    EXPECT_EQ(tank->amount(), 100.0f);
    v->startEngine();
    EXPECT_TRUE(v->engineRunning());
    seconds(2.0f);
    EXPECT_GT(v->speed(), rolling);
}

TEST_F(VehicleTest, FuelAmountStaysWithinTheTank) {
    auto* o = GameObject::create("Tank");
    auto* tank = o->addComponent<VehicleFuelTank>();
    struct Case {
        float set, expect;
    };
    // The order matters, as one tank is used throughout: NaN is ignored, so its case expects the
    // 42.5 left by the case before it.
    const Case cases[] = {{150.0f, 100.0f}, {-5.0f, 0.0f}, {42.5f, 42.5f}, {std::nanf(""), 42.5f}};
    for (const Case& c : cases) {
        tank->setAmount(c.set);
        EXPECT_EQ(tank->amount(), c.expect) << c.set;
    }
}

/*
 * Flies a helicopter through the physics steps of the vehicle fixture to check its fuel use,
 * height reading, flight and refuelling. Throttle sets the engine power wanted, power burns fuel
 * and lifts the body, and an empty tank takes the power away again. Tests of fuel and height use a
 * kinematic body that stays where it is put; the flight and pickup tests use a dynamic one.
 */
#include <gtest/gtest.h>

#include "VehicleFixture.h"
#include "engine/vehicles/FlightFuel.h"
#include "engine/vehicles/FuelPickup.h"
#include "engine/vehicles/HelicopterController.h"
#include "engine/scene3d/MeshRenderer.h"
#include "engine/vehicles/HelicopterRotor.h"

using namespace engine;

namespace {

// Builds the helicopter with its tank and returns the controller, from which tests reach the other
// parts. The box is 2 high and centred 1 above the origin, so its underside is at the object's own
// y, and a position's y is the height of the skids.
HelicopterController* helicopter(glm::vec3 pos, bool kinematic = false) {
    auto* o = GameObject::create("Helicopter");
    o->transform().setPosition(pos);
    auto* rb = o->addComponent<Rigidbody>();
    rb->setMass(2000.0f);
    rb->setIsKinematic(kinematic);
    auto* box = o->addComponent<BoxCollider>();
    box->setSize({2.5f, 2.0f, 8.0f});
    box->setCenter({0.0f, 1.0f, 0.0f});  // origin at the skids
    o->addComponent<FlightFuel>();
    return o->addComponent<HelicopterController>();
}

}  // namespace

TEST_F(VehicleTest, HelicopterBurnsFuelInProportionToPowerRateAndStep) {
    struct Case {
        float power, rate;
    };
    const Case cases[] = {{0.25f, 0.05f}, {0.5f, 0.05f}, {1.0f, 0.05f}, {1.0f, 0.2f}, {0.0f, 0.05f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.power);
        HelicopterController* h = helicopter({0, 50, 0}, true);
        auto* fuel = h->getComponent<FlightFuel>();
        fuel->consumptionRate = c.rate;
        h->spoolRate = 1e6f;  // at the wanted power from the first step
        h->setThrottle(c.power);
        steps(50);  // one second
        // Use is power times rate times seconds: half power at a rate of 0.05 for one second takes
        // 0.025 from 100 and leaves 99.975.
        EXPECT_NEAR(fuel->amount, 100.0f - c.power * c.rate * 1.0f, 1e-3f);
        EXPECT_FLOAT_EQ(h->enginePower(), c.power);
        // Each row gets a fresh helicopter, and the step after destroying lets the old one go
        // before the next appears in the same place.
        destroy(h->gameObject());
        steps(1);
    }
}

TEST_F(VehicleTest, HelicopterWithAnEmptyTankWindsDownAndNeverGoesBelowZero) {
    HelicopterController* h = helicopter({0, 50, 0}, true);
    auto* fuel = h->getComponent<FlightFuel>();
    fuel->amount = 0.01f;
    h->setThrottle(1.0f);
    // The throttle stays fully open throughout. The first three seconds empty the tank to exactly
    // zero, the next three let the power run down despite the throttle.
    seconds(3.0f);
    EXPECT_EQ(fuel->amount, 0.0f);
    seconds(3.0f);
    EXPECT_EQ(h->enginePower(), 0.0f);
}

// The effective height is the drop from the skids to whatever solid is below, rooftops
// included; a trigger zone or the helicopter's own body do not count.
TEST_F(VehicleTest, HelicopterMeasuresItsHeightAboveWhateverIsBelow) {
    road(400.0f, 400.0f);
    block("Building", {30, 10, 0}, {20, 20, 20});
    GameObject* zone = block("Zone", {-30, 5, 0}, {10, 10, 10});
    zone->getComponent<BoxCollider>()->setIsTrigger(true);
    struct Case {
        const char* where;
        glm::vec3 at;
        float height;
        bool onGround;
    };
    // The building is 20 high around y = 10, so its roof is at 20 and a helicopter at 26 reads 6.
    // The zone's top is at 10, and counting it would give 2 instead of 12. Off the road there is
    // nothing to hit, and the reading is 2000.
    const Case cases[] = {
        {"over the road", {0, 12, 0}, 12.0f, false},
        {"over the roof", {30, 26, 0}, 6.0f, false},
        {"through a zone", {-30, 12, 0}, 12.0f, false},
        {"on the road", {0, 0.1f, 0}, 0.1f, true},
        {"nothing below", {500, 12, 0}, 2000.0f, false},
    };
    HelicopterController* h = helicopter({0, 12, 0}, true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        h->transform().setPosition(c.at);
        // The height is read only after physics has stepped with the new position.
        steps(2);
        EXPECT_NEAR(h->effectiveHeight(), c.height, 1e-3f);
        EXPECT_EQ(h->isOnGround(), c.onGround);
    }
}

TEST_F(VehicleTest, HelicopterLiftsOffFliesWhereTheStickPointsAndLevelsItself) {
    road(2000.0f, 400.0f);
    HelicopterController* h = helicopter({0, 0, 0});
    auto* rotor = GameObject::create("Rotor", h->gameObject())->addComponent<HelicopterRotor>();
    auto* disc = GameObject::create("Disc", rotor->gameObject())->addComponent<MeshRenderer>();
    disc->color = {0.2f, 0.2f, 0.2f, 0.9f};
    rotor->blur = disc;
    steps(10);
    EXPECT_TRUE(h->isOnGround());
    EXPECT_EQ(disc->color.a, 0.0f) << "no blur with the engine off";
    h->setThrottle(1.0f);
    seconds(5.0f);
    EXPECT_FALSE(h->isOnGround());
    EXPECT_GT(h->effectiveHeight(), 5.0f);
    EXPECT_NE(rotor->transform().localRotation(), glm::quat(1, 0, 0, 0)) << "the rotor turns with the engine";
    EXPECT_NEAR(disc->color.a, rotor->blurOpacity * h->enginePower(), 1e-4f) << "the blur follows the power";
    EXPECT_GT(disc->color.a, 0.2f);
    // No step runs between switching the rotor off and the check, so disabling it must clear the
    // blur at once.
    rotor->setEnabled(false);
    EXPECT_EQ(disc->color.a, 0.0f) << "a stopped rotor shows its blades";
    rotor->setEnabled(true);

    // If full power lifts liftAtFullPower times the weight, the inverse balances it: a factor of 2
    // would give a throttle of 0.5.
    h->setThrottle(1.0f / h->liftAtFullPower);  // hover power
    // The climb needs time to die away before the height is noted, or the comparison two seconds
    // later would measure leftover speed.
    seconds(4.0f);
    const float hover = h->effectiveHeight();
    seconds(2.0f);
    EXPECT_NEAR(h->effectiveHeight(), hover, 1.0f) << "holds its height at hover power";

    const glm::vec3 before = h->transform().position();
    h->setPitch(1.0f);
    seconds(3.0f);
    EXPECT_GT(h->transform().position().z - before.z, 5.0f) << "nose down flies forwards";
    h->setPitch(0.0f);
    seconds(4.0f);
    EXPECT_GT(h->transform().up().y, 0.99f) << "levels itself with the stick centred";
}

TEST_F(VehicleTest, FuelPickupFillsUpToCapacityHidesAndComesBack) {
    auto* can = block("FuelCan", {0, 0, 20}, {3, 3, 3});
    can->getComponent<BoxCollider>()->setIsTrigger(true);
    auto* pickup = can->addComponent<FuelPickup>();
    pickup->amount = 25.0f;
    pickup->respawnDelay = 5.0f;
    HelicopterController* h = helicopter({0, 0, 0});
    // The body is dynamic here, so without gravity it stays where the test puts it instead of
    // falling away from the can.
    h->body()->setUseGravity(false);
    auto* fuel = h->getComponent<FlightFuel>();
    fuel->amount = 90.0f;
    steps(2);
    // At y = -1 the collider's centre, 1 above the origin, meets the centre of the can. 90 + 25
    // would be 115, so the tank stops at 100.
    h->transform().setPosition({0, -1, 20});
    steps(3);
    EXPECT_EQ(fuel->amount, 100.0f) << "never above the capacity";
    EXPECT_FALSE(can->activeSelf());
    // Moving away before the can returns keeps it from being taken again at once, which the
    // unchanged 50 confirms below.
    h->transform().setPosition({0, -1, 0});
    fuel->amount = 50.0f;
    seconds(4.0f);
    EXPECT_FALSE(can->activeSelf());
    // Four seconds fall short of the delay of 5, and 5.5 are past it.
    seconds(1.5f);
    ASSERT_TRUE(can->activeSelf());
    EXPECT_EQ(fuel->amount, 50.0f);
    h->transform().setPosition({0, -1, 20});
    steps(3);
    // With room in the tank the whole amount goes in this time: 50 + 25 = 75.
    EXPECT_EQ(fuel->amount, 75.0f);
}

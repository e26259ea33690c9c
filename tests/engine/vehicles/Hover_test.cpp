/*
 * Drops a hoverboard into the simulated world and checks that it hovers, drives and falls as
 * expected. board() builds it with player input off, so the throttle comes from the tests alone.
 * Both tests lay the road before calling board(), because the board looks for its ground when it
 * is activated.
 */
#include <gtest/gtest.h>

#include "VehicleFixture.h"
#include "engine/vehicles/HoverController.h"

using namespace engine;

namespace {

HoverController* board(glm::vec3 pos) {
    auto* o = GameObject::create("Board");
    o->setActive(false);  // it finds its ground when it shows, with the layers set
    o->transform().setPosition(pos);
    auto* rb = o->addComponent<Rigidbody>();
    rb->setMass(60.0f);
    o->addComponent<BoxCollider>()->setSize({0.7f, 0.15f, 1.4f});
    auto* h = o->addComponent<HoverController>();
    h->usePlayerInput = false;
    h->passLayers = {"Human", "Player"};
    o->setActive(true);
    return h;
}

}  // namespace

// Dropped over the road or over a platform, the board settles level at its hover
// height above whatever is under it.
TEST_F(VehicleTest, HoverboardHoldsItsHeightLevelAboveTheGround) {
    road();
    // Boxes are centred on their position, so the top is at 0.5 + 1/2 = 1.0, the ground height the
    // platform case expects.
    block("Platform", {10, 0.5f, 0}, {6, 1, 6});
    struct Case {
        const char* where;
        glm::vec3 drop;
        float ground;
    };
    for (const Case c : {Case{"road", {0, 2, 0}, 0.0f}, Case{"platform", {10, 3, 0}, 1.0f}}) {
        SCOPED_TRACE(c.where);
        HoverController* h = board(c.drop);
        seconds(4.0f);
        EXPECT_EQ(h->groundedPads(), 4);
        EXPECT_NEAR(h->transform().position().y, c.ground + h->hoverHeight, 0.02f);
        EXPECT_GT(h->transform().up().y, 0.999f);
        EXPECT_LT(h->currentSpeed(), 0.1f);
        destroy(h->gameObject());
        steps(1);
    }
}

TEST_F(VehicleTest, HoverboardRunsUpToItsTopSpeedAndFallsWhenSwitchedOff) {
    road();
    // The road spans z = -1500 to 1500, so this start leaves 2500 m ahead for the run.
    HoverController* h = board({0, 1, -1000});
    seconds(2.0f);
    h->setThrottle(1.0f);
    seconds(8.0f);
    EXPECT_NEAR(h->currentSpeed(), h->maxSpeed, 2.0f);
    EXPECT_GT(h->transform().position().z, -1000.0f + 50.0f);
    EXPECT_NEAR(h->transform().position().x, 0.0f, 0.5f);
    h->setEnabled(false);
    seconds(2.0f);
    EXPECT_LT(h->transform().position().y, 0.2f) << "no lift once disabled";
}

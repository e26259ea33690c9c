/*
 * Checks that the table of ignored layer pairs decides which colliders may touch, for solid
 * contacts and triggers alike. The tests build a scene with the fixture's helpers, assign layers,
 * change pairs through Physics::ignoreLayerCollision and then step, judging by resting heights or
 * a Listener's log. Objects given no layer count as layer 0, which is why pairs with the ground
 * are written with 0.
 */
#include <gtest/gtest.h>

#include "PhysicsFixture.h"
#include "engine/core/Layers.h"
#include "engine/physics/Physics.h"

using namespace engine;

namespace {
// Looked up when a test runs: the game names these layers at start-up.
int roadLayer() { return Layers::nameToLayer("Road"); }
int playerVehicleLayer() { return Layers::nameToLayer("PlayerVehicle"); }
int humanLayer() { return Layers::nameToLayer("Human"); }
}  // namespace

TEST_F(PhysicsTest, IgnoredLayerPairPassesThroughWhileOthersLand) {
    GameObject* road = ground();
    road->setLayer(roadLayer());
    Physics::ignoreLayerCollision(roadLayer(), playerVehicleLayer());
    // Asked with the arguments swapped, since a pair has no order.
    EXPECT_TRUE(Physics::getIgnoreLayerCollision(playerVehicleLayer(), roadLayer()));
    GameObject* car = box("Car", {-2, 1, 0}, {1, 1, 1}, 1.0f);
    car->setLayer(playerVehicleLayer());
    GameObject* walker = box("Walker", {2, 1, 0}, {1, 1, 1}, 1.0f);
    walker->setLayer(humanLayer());
    steps(60);
    // The 60 steps are 1.2 s, in which free fall covers about 7 m, so a car that misses the road
    // is far below -2. The walker rests at half its height.
    EXPECT_LT(car->transform().position().y, -2.0f);
    EXPECT_NEAR(walker->transform().position().y, 0.5f, 0.02f);
}

TEST_F(PhysicsTest, LayerChangeAndMatrixChangeTakeEffectOnResting) {
    ground();
    GameObject* crate = box("Crate", {0, 0.5f, 0}, {1, 1, 1}, 1.0f);
    steps(200);  // at rest, asleep
    Physics::ignoreLayerCollision(humanLayer(), 0);
    steps(20);
    EXPECT_NEAR(crate->transform().position().y, 0.5f, 0.02f);
    // Ignoring the pair left the crate alone because it was still on layer 0. Changing its layer
    // must also wake it: 0.6 s of falling takes it from 0.5 to about -1.3.
    crate->setLayer(humanLayer());
    steps(30);
    EXPECT_LT(crate->transform().position().y, -0.5f);

    GameObject* second = box("Second", {3, 0.5f, 0}, {1, 1, 1}, 1.0f);
    second->setLayer(humanLayer());
    Physics::ignoreLayerCollision(humanLayer(), 0, false);
    steps(60);
    EXPECT_NEAR(second->transform().position().y, 0.5f, 0.02f);
}

TEST_F(PhysicsTest, IgnoredLayersRaiseNoTriggerEvents) {
    GameObject* zone = trigger("Zone", {0, 0, 0}, {2, 2, 2});
    zone->setLayer(roadLayer());
    auto* ears = zone->addComponent<Listener>();
    Physics::ignoreLayerCollision(roadLayer(), humanLayer());
    GameObject* walker = sphere("Walker", {0, 0, 0}, 0.3f, 1.0f);
    walker->getComponent<Rigidbody>()->setUseGravity(false);
    walker->setLayer(humanLayer());
    steps(5);
    EXPECT_TRUE(ears->events.empty());
}

TEST_F(PhysicsTest, EachPartOfABodyCollidesByItsOwnLayer) {
    // The foot hangs below the head; with the foot's layer ignored the body comes to
    // rest on its head's edge, the foot sunk into the ground.
    ground();
    GameObject* body = GameObject::create("Body");
    body->transform().setPosition({0, 3, 0});
    body->addComponent<Rigidbody>()->setFreezeRotation(true);
    box("Head", {0, 3, 0}, {1, 1, 1}, 0.0f, body);
    box("Foot", {0, 2, 0}, {0.5f, 1, 0.5f}, 0.0f, body)->setLayer(humanLayer());
    Physics::ignoreLayerCollision(humanLayer(), 0);
    steps(150);
    // The head is centred on the body's origin, so resting on it gives 0.5. A foot that still
    // collided would hold the origin at 1.5.
    EXPECT_NEAR(body->transform().position().y, 0.5f, 0.03f);
}

TEST_F(PhysicsTest, LayerNumbersOutsideTheTableAreRefused) {
    Physics::ignoreLayerCollision(40, 0);
    Physics::ignoreLayerCollision(-1, 0);
    EXPECT_FALSE(Physics::getIgnoreLayerCollision(40, 0));
    ground();
    // The crate and ground are both on layer 0, so its landing shows the refused calls did not
    // disturb that layer's own entry.
    GameObject* crate = box("Crate", {0, 1, 0}, {1, 1, 1}, 1.0f);
    steps(60);
    EXPECT_NEAR(crate->transform().position().y, 0.5f, 0.02f);
}

/*
 * Checks that the driver component returns a displaced rider to the seat, turns off the colliders
 * of the rider's limbs and rights a crashed quad. The test changes a position or raises the
 * crashed flag, runs one frame and reads the result.
 */
#include "RidesFixture.h"
#include "game/vehicles/QuadBikeDriver.h"

using namespace ridestest;

TEST_F(RidesTest, TheQuadRiderStaysSeatedAndACrashStandsTheQuadUp) {
    game::TruckStatsVehicle* quad = vehicle("Quad", {0, 5, 0}, 16);
    engine::GameObject* rider = engine::GameObject::create("Rider", quad->gameObject());
    rider->transform().setLocalPosition({0, 0.6f, -0.1f});
    engine::GameObject* limb = block("Arm", {0, 0, 0}, {0.2f, 0.2f, 0.6f});
    limb->setParent(rider, false);
    engine::GameObject* holder = engine::GameObject::create("Driver");
    // The holder stays inactive while its references are filled in, so the component does not
    // start with null pointers.
    holder->setActive(false);
    auto* driver = holder->addComponent<game::QuadBikeDriver>();
    driver->player = rider;
    driver->myBike = quad->gameObject();
    driver->carController = quad->Player;
    holder->setActive(true);
    steps(1);

    // Knocked out of its seat: put back on the next frame, its limbs without collision.
    rider->transform().setLocalPosition({3, 0, 0});
    steps(1);
    EXPECT_EQ(rider->transform().localPosition(), glm::vec3(0, 0.6f, -0.1f));
    EXPECT_FALSE(limb->getComponent<engine::BoxCollider>()->enabled());

    // A roll of 120 degrees puts the quad's up axis at y = -0.5, more than on its side, so
    // reaching 0.99 takes a real righting.
    quad->Player->body()->setRotation(engine::Transform::fromEuler({0.0f, 40.0f, 120.0f}));
    holder->transform().setEulerAngles({0.0f, 40.0f, 0.0f});
    driver->crashed = true;
    steps(1);
    // The flag is cleared by the frame that handles it, so one crash rights the quad once.
    EXPECT_FALSE(driver->crashed);
    const glm::vec3 up = quad->Player->body()->rotation() * glm::vec3(0, 1, 0);
    EXPECT_GT(up.y, 0.99f);
}

/*
 * Drives a ThirdPersonCharacter and its ThirdPersonCamera through their setters, as an input
 * script would, and checks where hero and camera end up. The fixture lets the hero settle on the
 * ground first, so each test begins grounded and at rest. Input takes effect in the steps that
 * follow it, so the tests set values, step, and only then read positions or state.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "PhysicsFixture.h"
#include "engine/world/character/ThirdPersonCamera.h"
#include "engine/world/character/ThirdPersonCharacter.h"

using namespace engine;

namespace {

struct CharacterTest : PhysicsTest {
    GameObject* hero = nullptr;
    ThirdPersonCharacter* character = nullptr;
    GameObject* cam = nullptr;

    void SetUp() override {
        ground();
        hero = GameObject::create("Hero");
        character = hero->addComponent<ThirdPersonCharacter>();
        cam = GameObject::create("Camera");
        // Set before the first step, since movement is measured against this object's heading.
        character->cameraObject = cam;
        steps(30);  // settle on the ground
    }
    glm::vec3 at() const { return hero->transform().position(); }
};

}  // namespace

TEST_F(CharacterTest, StandsOnTheGroundWithItsOwnBody) {
    EXPECT_TRUE(character->isGrounded());
    EXPECT_NEAR(at().y, 0.0f, 0.02f);
    ASSERT_NE(character->body(), nullptr);
    EXPECT_TRUE(character->body()->freezeRotation());
}

TEST_F(CharacterTest, WalksAndRunsRelativeToTheCamerasHeading) {
    struct Case {
        float cameraYaw;
        glm::vec2 move;
        bool run;
        glm::vec3 heading;
        float speed;
    };
    // Move is (right, forward) as seen by the camera. At yaw 90 forward is +x and right is -z, so
    // {1, 0} heads along -z. The input of length 3 must go no faster than one of length 1.
    const Case cases[] = {
        {0, {0, 1}, false, {0, 0, 1}, 2.0f},
        {90, {0, 1}, false, {1, 0, 0}, 2.0f},    // camera looks along +x
        {90, {1, 0}, true, {0, 0, -1}, 5.5f},    // its right is -z
        {180, {0, 3}, false, {0, 0, -1}, 2.0f},  // long input is cut to full speed
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cameraYaw);
        // Back to the origin, so that runs in different directions do not add up.
        hero->getComponent<Rigidbody>()->setPosition({0, 0, 0});
        cam->transform().setEulerAngles({20, c.cameraYaw, 0});  // camera pitch does not matter
        character->setMove(c.move);
        character->setRun(c.run);
        const glm::vec3 start = at();
        steps(50);
        const glm::vec3 moved = at() - start;
        EXPECT_NEAR(character->speed(), c.speed, 0.05f);
        EXPECT_GT(glm::dot(glm::normalize(glm::vec3(moved.x, 0, moved.z)), c.heading), 0.999f);
        // The 50 steps last 1 s, so the distance should equal the speed, with a tenth allowed for
        // getting under way.
        EXPECT_NEAR(glm::length(moved), c.speed * 1.0f, c.speed * 0.1f);
        EXPECT_GT(glm::dot(hero->transform().forward(), c.heading), 0.99f);  // turned to face the way
        character->setMove({0, 0});
        steps(30);
        EXPECT_NEAR(character->speed(), 0.0f, 0.05f);
    }
}

TEST_F(CharacterTest, DoesNotWalkThroughAWall) {
    box("Wall", {0, 1, 3}, {4, 2, 0.5f});
    character->setMove({0, 1});
    character->setRun(true);
    steps(150);
    // The wall's near face is at 3 - 0.25 = 2.75, and the hero's centre must stay a further 0.3
    // from it. Running freely for 3 s would cover about 16 m, and the lower bound shows that the
    // hero did reach the wall.
    EXPECT_LT(at().z, 3.0f - 0.25f - 0.3f + 0.02f);
    EXPECT_GT(at().z, 2.0f);
    EXPECT_TRUE(character->isGrounded());
}

TEST_F(CharacterTest, JumpsAboutItsJumpHeightOnceAndLands) {
    character->setJump(true);
    float top = 0.0f;
    bool leftGround = false;
    // Steps one at a time to catch the highest point. A 1.2 m jump peaks after about 0.5 s, inside
    // these 0.6 s, and the second request comes while the hero is still rising, where obeying it
    // would push the top past the limit.
    for (int i = 0; i < 30; ++i) {
        steps(1);
        top = std::max(top, at().y);
        leftGround = leftGround || !character->isGrounded();
        if (i == 10) character->setJump(true);  // in the air: no second jump
    }
    steps(60);
    EXPECT_TRUE(leftGround);
    EXPECT_NEAR(top, 1.2f, 0.1f);
    EXPECT_NEAR(at().y, 0.0f, 0.02f);
    EXPECT_TRUE(character->isGrounded());
    steps(60);  // the request made in the air was not kept for the landing
    EXPECT_NEAR(at().y, 0.0f, 0.02f);
}

TEST_F(CharacterTest, FollowCameraOrbitsAndPullsInBeforeWalls) {
    auto* follow = cam->addComponent<ThirdPersonCamera>();
    follow->target = hero;
    follow->setPitch(0.0f);
    steps(1);
    EXPECT_NEAR(follow->currentDistance(), follow->distance, 1e-4f);
    EXPECT_NEAR(cam->transform().position().z, -follow->distance, 1e-3f);  // behind the hero, which faces +z

    // Axis input is multiplied by the sensitivity to give degrees, so dividing by it here asks for
    // exactly 45.
    follow->setAxis("Mouse X", 45.0f / follow->sensitivity);
    steps(1);
    EXPECT_NEAR(follow->yaw(), 45.0f, 1e-3f);
    follow->setAxis("Mouse Y", -1000.0f);  // far past the limit
    steps(1);
    EXPECT_NEAR(follow->pitch(), follow->maxPitch, 1e-3f);
    steps(1);  // axis values are used once
    EXPECT_NEAR(follow->yaw(), 45.0f, 1e-3f);

    // Straight behind the hero again, so that the wall lies across the line from hero to camera.
    follow->setYaw(0.0f);
    follow->setPitch(0.0f);
    box("Wall", {0, 1.5f, -2}, {4, 3, 0.2f});
    steps(1);
    // The wall's near face is 2 - 0.1 = 1.9 behind the hero. The camera stops short of it by its
    // collision radius and a gap of 0.02.
    EXPECT_NEAR(follow->currentDistance(), 2.0f - 0.1f - follow->collision.radius - 0.02f, 0.01f);
    EXPECT_GT(cam->transform().position().z, -1.9f);
}

/*
 * Steps an orbiting camera frame by frame under held mouse axes and reads back its pitch,
 * distance, yaw and pose. The fixture supplies a target and a camera five units behind it, and
 * runs one frame before a test begins. The last test needs no orbit and builds its own runtime to
 * check draw distances per layer.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "engine/core/EngineTypes.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/scene3d/Camera.h"
#include "game/GameTypes.h"
#include "game/character/CameraCulling.h"
#include "game/character/CameraRotate.h"
#include "support/TestRuntime.h"

using engine::GameObject;

namespace {

class OrbitFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::registerEngineTypes();
        game::registerGameTypes();
        target = GameObject::create("Target");
        target->transform().setPosition({0, 1, 0});
        GameObject* cam = GameObject::create("Orbit");
        cam->transform().setPosition({0, 1, -5});
        orbit = cam->addComponent<game::CameraRotate>();
        orbit->targetObject = target;
        // The target is assigned before this first frame; a camera that starts without one gets a
        // target of its own, as the loose camera below shows.
        run.frames(1);
    }
    // Lets go of the held axes while run still exists, since the fixture's members are destroyed
    // after TearDown.
    void TearDown() override { engine::Input::current().releaseAll(); }

    testsupport::TestRuntime run;
    GameObject* target = nullptr;
    game::CameraRotate* orbit = nullptr;
};

TEST_F(OrbitFixture, PitchStaysWithinItsLimitsHoweverFarTheMouseMoves) {
    auto& input = engine::Input::current();
    for (float y : {50.0f, -50.0f}) {
        input.holdAxis("Mouse Y", y);
        run.frames(30);
        EXPECT_FLOAT_EQ(std::abs(orbit->pitch()), 80.0f) << y;
    }
    // The pitch rests at a limit after 30 frames of hard input the other way. One small opposite
    // move must bring it off at once, which fails if the overshoot is stored and has to be unwound
    // first.
    input.holdAxis("Mouse Y", 0.3f);
    run.frames(1);
    EXPECT_LT(std::abs(orbit->pitch()), 80.0f);
}

TEST_F(OrbitFixture, DistanceStaysWithinItsLimitsAndTheCameraKeepsItFromTheTarget) {
    auto& input = engine::Input::current();
    input.holdAxis("Mouse ScrollWheel", -5.0f);
    run.frames(400);
    EXPECT_NEAR(orbit->distance(), 20.0f, 0.01f);
    // Measured from the real positions, so a distance that is updated without moving the camera is
    // caught.
    EXPECT_NEAR(glm::length(orbit->transform().position() - target->transform().position()), 20.0f, 0.05f);
    input.holdAxis("Mouse ScrollWheel", 5.0f);
    run.frames(400);
    EXPECT_NEAR(orbit->distance(), 0.6f, 0.01f);
}

TEST_F(OrbitFixture, WithoutATargetItOrbitsAPointAheadOfItself) {
    GameObject* cam = GameObject::create("Loose");
    cam->transform().setPosition({10, 2, 0});
    auto* loose = cam->addComponent<game::CameraRotate>();
    run.frames(1);
    ASSERT_TRUE(loose->targetObject);
    EXPECT_EQ(loose->targetObject->name(), "Cam Target");
    // The camera stands at z = 0 with no rotation set, so five units ahead along +z is z = 5.
    EXPECT_NEAR(loose->targetObject->transform().position().z, 5.0f, 1e-4f);
}

// Shown again after a cut (the auction's result), the orbit carries on from the heading
// the camera has, whichever way it faces, instead of swinging to a mirrored one.
TEST_F(OrbitFixture, InitKeepsTheHeadingAndPitchTheCameraHas) {
    struct Pose {
        float pitch, yaw;
    };
    // The yaws cover both sides and the rear, with some beyond 180, and the pitches have both
    // signs.
    for (const Pose p : {Pose{10, 45}, Pose{10, -45}, Pose{15, 200}, Pose{-20, -135}, Pose{-30, 90}, Pose{5, 270}}) {
        engine::Transform& t = orbit->transform();
        t.setRotation(engine::Transform::fromEuler({p.pitch, p.yaw, 0}));
        const glm::vec3 before = t.forward();
        orbit->Init();
        run.frames(5);
        // Rounding can push the dot product just past 1, where acos gives NaN, hence the clamp.
        const float turned = glm::degrees(std::acos(std::clamp(glm::dot(before, t.forward()), -1.0f, 1.0f)));
        EXPECT_LT(turned, 0.05f) << "pitch " << p.pitch << " yaw " << p.yaw;
        EXPECT_NEAR(orbit->pitch(), p.pitch, 1e-3f) << p.yaw;
        // Compares angles modulo a full turn: a yaw of 200 read back as -160 differs by -360, and
        // the remainder is 0.
        EXPECT_NEAR(std::remainder(orbit->yaw() - p.yaw, 360.0f), 0.0f, 1e-3f) << p.yaw;
    }
}

TEST(CameraCulling, PeopleAndTrafficAreDrawnTo200MetresAndTheRestToTheFarPlane) {
    engine::registerEngineTypes();
    game::registerGameTypes();
    testsupport::TestRuntime run;
    GameObject* o = GameObject::create("Cam");
    auto* cam = o->addComponent<engine::Camera>();
    cam->farClip = 900.0f;
    o->addComponent<game::CameraCulling>();
    run.frames(1);
    EXPECT_FLOAT_EQ(cam->cullDistance(8), 200.0f);
    EXPECT_FLOAT_EQ(cam->cullDistance(12), 200.0f);
    // Layers 9, 11 and 13 sit beside the two limited ones, so a limit put on a neighbouring layer
    // would read 200 here instead of 900.
    for (int layer : {0, 9, 11, 13}) EXPECT_FLOAT_EQ(cam->cullDistance(layer), 900.0f) << layer;
}

}  // namespace

/*
 * Runs a camera glide in simulated time and checks where the camera ends up. The fixture sets a
 * duration of 2 s and builds two targets, and assigning glide->target is all a test does to start
 * a glide. Time then advances through run, and isLerping tells whether a glide is still in
 * progress.
 */
#include "game/bidding/CameraFollowLerp.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/core/EngineTypes.h"
#include "engine/core/GameObject.h"
#include "game/GameTypes.h"
#include "support/TestRuntime.h"

using engine::GameObject;

namespace {

class CameraGlide : public ::testing::Test {
protected:
    void SetUp() override {
        engine::registerEngineTypes();
        game::registerGameTypes();
        camera = GameObject::create("Camera");
        glide = camera->addComponent<game::CameraFollowLerp>();
        glide->duration = 2.0f;
        a = GameObject::create("A");
        a->transform().setPosition({10, 0, 0});
        b = GameObject::create("B");
        b->transform().setPosition({0, 0, 10});
        b->transform().setEulerAngles({0, 90, 0});
    }
    glm::vec3 at() const { return camera->transform().position(); }

    testsupport::TestRuntime run;
    GameObject* camera = nullptr;
    game::CameraFollowLerp* glide = nullptr;
    GameObject* a = nullptr;
    GameObject* b = nullptr;
};

TEST_F(CameraGlide, ArrivesAfterItsDurationAndThenStaysPut) {
    glide->target = a;
    run.seconds(1.0);
    // One of the two seconds has passed, so x is about halfway from 0 to 10; 0.3 leaves room for
    // frame steps.
    EXPECT_NEAR(at().x, 5.0f, 0.3f);
    // The total is now 2.2 s, past the 2 s duration with a margin for frame rounding.
    run.seconds(1.2);
    EXPECT_LT(glm::distance(at(), a->transform().position()), 1e-3f);
    EXPECT_FALSE(glide->isLerping);
    // Once arrived it no longer follows: only a new target moves it.
    a->transform().setPosition({20, 0, 0});
    run.seconds(0.5);
    EXPECT_NEAR(at().x, 10.0f, 1e-3f);
}

TEST_F(CameraGlide, FollowsAMovingTargetWhileGliding) {
    glide->target = a;
    run.seconds(1.0);
    a->transform().setPosition({10, 0, 20});
    run.seconds(1.2);
    EXPECT_LT(glm::distance(at(), glm::vec3(10, 0, 20)), 1e-3f);
}

TEST_F(CameraGlide, ANewTargetMidGlideStartsFromWhereTheCameraIs) {
    glide->target = a;
    run.seconds(1.0);
    const glm::vec3 midway = at();
    glide->target = b;
    run.frames(1);
    // The start must be taken anew when the target changes. The original start would lie about 5
    // units from midway.
    EXPECT_LT(glm::distance(glide->startPosition, midway), 0.2f);
    run.seconds(2.2);
    EXPECT_LT(glm::distance(at(), b->transform().position()), 1e-3f);
    EXPECT_NEAR(camera->transform().eulerAngles().y, 90.0f, 0.5f);
}

TEST_F(CameraGlide, ATargetRemovedMidGlideLeavesTheCameraWhereItIs) {
    glide->target = a;
    run.seconds(1.0);
    engine::destroy(a);
    // Lets the removal take effect and the glide notice it before the resting position is sampled.
    run.frames(2);
    const glm::vec3 stopped = at();
    run.seconds(1.0);
    EXPECT_EQ(at(), stopped);
    EXPECT_FALSE(glide->isLerping);
}

}  // namespace

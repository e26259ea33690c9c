/*
 * Drives a CustomCamera that follows a board, in fixed steps, and checks its single instance, drag
 * orbit, trailing position and rendering switch. The fixture builds a rig with a pivot and a
 * camera below it, then runs sixty steps before each test.
 */
#include "RidesFixture.h"
#include "engine/scene3d/Camera.h"
#include "game/vehicles/CustomCamera.h"

using namespace ridestest;

namespace {
class CustomCameraTest : public RidesTest {
protected:
    void SetUp() override {
        board = engine::GameObject::create("Board");
        board->transform().setPosition({0, 0.5f, 0});
        engine::GameObject* rig = engine::GameObject::create("HoverdBoardCameraMain");
        engine::GameObject* pivot = engine::GameObject::create("Pivot", rig);
        engine::GameObject::create("Camera", pivot)->addComponent<engine::Camera>();
        cam = rig->addComponent<game::CustomCamera>();
        cam->pivot = pivot;
        cam->playerCar = board;
        steps(60);
    }
    engine::GameObject* board = nullptr;
    game::CustomCamera* cam = nullptr;
};
}  // namespace

TEST_F(CustomCameraTest, ASecondCameraRemovesItself) {
    engine::GameObject* other = engine::GameObject::create("Second");
    other->addComponent<game::CustomCamera>();
    steps(1);
    EXPECT_EQ(game::CustomCamera::instance(), cam);
    EXPECT_EQ(engine::Runtime::current().findObjectsOfType<game::CustomCamera>().size(), 1u);
}

// A drag of 100 turns the view by 5, added horizontally and subtracted vertically, so two sideways
// drags reach 10. The second comes at 2 s; by 4.9 s the first drag's three seconds are long over,
// yet the orbit still holds. It is released soon after and back near zero within a second.
TEST_F(CustomCameraTest, DragsOrbitTheViewAndItGlidesBackThreeSecondsAfterTheLast) {
    cam->OnDrag({100.0f, 0.0f});
    EXPECT_FLOAT_EQ(cam->orbitX, 5.0f);
    cam->OnDrag({0.0f, 100.0f});
    EXPECT_FLOAT_EQ(cam->orbitY, -5.0f);
    seconds(2.0f);
    cam->OnDrag({100.0f, 0.0f});
    EXPECT_FLOAT_EQ(cam->orbitX, 10.0f);

    seconds(2.9f);
    EXPECT_TRUE(cam->dragged()) << "the last drag restarted the wait";
    EXPECT_FLOAT_EQ(cam->orbitX, 10.0f);
    seconds(0.2f);
    EXPECT_FALSE(cam->dragged());
    seconds(0.9f);
    EXPECT_NEAR(cam->orbitX, 0.0f, 1e-4f);
    EXPECT_NEAR(cam->orbitY, 0.0f, 1e-4f);
}

TEST_F(CustomCameraTest, TheVerticalOrbitStaysWithinItsLimitsAndDragsCanBeSwitchedOff) {
    // -10000 asks for an orbit of 500, which is limited to 80; the opposite drag then stops at
    // -20.
    cam->OnDrag({0.0f, -10000.0f});
    steps(1);
    EXPECT_FLOAT_EQ(cam->orbitY, 80.0f);
    cam->OnDrag({0.0f, 10000.0f});
    steps(1);
    EXPECT_FLOAT_EQ(cam->orbitY, -20.0f);

    cam->DragOff = true;
    cam->OnDrag({100.0f, 100.0f});
    EXPECT_FLOAT_EQ(cam->orbitY, -20.0f);
}

TEST_F(CustomCameraTest, ItTrailsTheBoardAndLooksAtIt) {
    board->transform().setPosition({10, 0.5f, 20});
    steps(30);
    const glm::vec3 at = cam->transform().position();
    EXPECT_NEAR(at.x, 10.0f, 0.6f);
    // More than 4 units behind the board's z of 20.
    EXPECT_LT(at.z, 20.0f - 4.0f) << "behind a board facing +Z";
    EXPECT_GT(at.y, 1.5f);
}

// Not rendering switches the view off; a camera on the rig itself is only disabled, so
// switching rendering back on brings it back.
TEST_F(CustomCameraTest, TogglingRenderingSwitchesTheViewOffAndOnAgain) {
    engine::GameObject* lens = cam->thisCam->gameObject();
    cam->ToggleCamera(false);
    steps(1);
    EXPECT_FALSE(lens->activeSelf());
    cam->ToggleCamera(true);
    steps(1);
    EXPECT_TRUE(lens->activeSelf());

    engine::GameObject* rig = engine::GameObject::create("Rig");
    auto* own = rig->addComponent<engine::Camera>();
    // The first camera has to be gone before another is added, or the newcomer would remove itself
    // as a duplicate. From here on cam must not be used.
    engine::destroy(cam->gameObject());
    steps(1);
    auto* second = rig->addComponent<game::CustomCamera>();
    second->playerCar = board;
    steps(1);
    second->ToggleCamera(false);
    steps(1);
    // The rig carries the CustomCamera too, so it must stay active while only the lens component
    // is disabled.
    EXPECT_TRUE(rig->activeSelf());
    EXPECT_FALSE(own->enabled());
    second->ToggleCamera(true);
    steps(1);
    EXPECT_TRUE(own->enabled());
}
